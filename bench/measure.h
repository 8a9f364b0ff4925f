#pragma once

#include <QElapsedTimer>
#include <QString>

#include <map>
#include <vector>

namespace bench {

double seconds(const QElapsedTimer& timer);
double median(std::vector<double> values);

template<typename Work>
double timed(Work work)
{
    QElapsedTimer timer;
    timer.start();
    work();
    return seconds(timer);
}

// The figures of one size, run by run.
struct Figures
{
    std::map<QString, std::vector<double>> measured;
    std::map<QString, std::vector<double>> baseline;
    std::map<QString, std::vector<double>> ratio; // run by run, so that drift between runs cancels out

    // Measures the work and its baseline one right after the other, in an order that
    // alternates from run to run. The baseline returns its own time.
    template<typename Work, typename Baseline>
    void measurePair(const QString& key, int run, Work work, Baseline baselineWork)
    {
        double workSeconds = 0;
        double baselineSeconds = 0;
        inTurn(
            run, [&] { workSeconds = timed(work); }, [&] { baselineSeconds = baselineWork(); });
        add(key, workSeconds, baselineSeconds);
    }

    // Runs the work and its baseline one right after the other, the baseline first in odd runs.
    template<typename Work, typename Baseline>
    static void inTurn(int run, Work work, Baseline baselineWork)
    {
        if (run % 2) {
            baselineWork();
            work();
        } else {
            work();
            baselineWork();
        }
    }

    void add(const QString& key, double workSeconds, double baselineSeconds)
    {
        measured[key].push_back(workSeconds);
        baseline[key].push_back(baselineSeconds);
        ratio[key].push_back(workSeconds / baselineSeconds);
    }
};

QString milliseconds(double value);
QString ratioText(double value);

} // namespace bench
