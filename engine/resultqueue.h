#pragma once

#include <QList>
#include <QMutex>
#include <QMutexLocker>

namespace talvero {

// What a worker thread brings back, item by item, for another thread to take in batches.
template<typename Item>
class ResultQueue final
{
public:
    void push(Item item)
    {
        const QMutexLocker lock(&mutex);
        items.append(std::move(item));
    }

    void pushAll(QList<Item>&& more)
    {
        const QMutexLocker lock(&mutex);
        if (items.isEmpty())
            items = std::move(more);
        else
            items.append(std::move(more));
    }

    QList<Item> takeAll()
    {
        const QMutexLocker lock(&mutex);
        return std::exchange(items, QList<Item>());
    }

private:
    QMutex mutex;
    QList<Item> items;
};

} // namespace talvero
