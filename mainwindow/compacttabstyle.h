#pragma once

#include <QProxyStyle>

// The tab panel has a fixed width; with less blank space around each tab title, all five
// titles fit in it in every language the program speaks, without scroll arrows.
class CompactTabStyle final : public QProxyStyle
{
    Q_OBJECT

public:
    using QProxyStyle::QProxyStyle;

    int pixelMetric(PixelMetric metric,
                    const QStyleOption* option = nullptr,
                    const QWidget* widget = nullptr) const override
    {
        const int value = QProxyStyle::pixelMetric(metric, option, widget);
        return metric == PM_TabBarTabHSpace ? value * 2 / 3 : value;
    }
};
