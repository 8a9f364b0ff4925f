#pragma once

#include <QObject>

// Gives memory the program freed back to the system: the allocator would otherwise keep it,
// unused, for as long as the program runs. The work of a large list holds tens of megabytes
// for a moment (the plan, the worker's copy of the listed names, the outcomes on their way),
// and a closed window's rows are as many again.
void returnFreedMemory();

// Made a child of an object after its other children, it goes last among them, and gives back
// what they held.
class FreedMemoryReturn final : public QObject
{
    Q_OBJECT

public:
    explicit FreedMemoryReturn(QObject* parent) : QObject(parent) { }
    ~FreedMemoryReturn() override { returnFreedMemory(); }
};
