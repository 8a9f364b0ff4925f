#pragma once

#include <QByteArray>
#include <QList>

#include <vector>

namespace talvero {

// The command line as the program shares it with Qt. Qt takes its own options (-platform,
// -style, -reverse, …) out of the arguments wherever they stand, and knows no "--": it is
// handed only what comes before the first "--", so that every argument after it stays a name
// for the list, even one that reads like an option of Qt's.
class QtArguments final
{
public:
    QtArguments(int argc, char** argv);
    QtArguments(const QtArguments&) = delete;
    QtArguments& operator=(const QtArguments&) = delete;

    // Qt's part, for the application object, which keeps both and takes its options out of
    // them: this object must outlive it.
    int& argc() { return count; }
    char** argv() { return pointers.data(); }

    // The program's arguments, its name first: what Qt left of its part, then "--" and
    // everything after it. Elsewhere than on Linux an application object must exist.
    QList<QByteArray> programArguments() const;

private:
    int count = 0;
    // Qt's part and the null pointer that ends an argv.
    std::vector<char*> pointers;
    QList<QByteArray> afterOptions;
};

// The arguments without the options that Qt's application objects take out of them, and
// without their values, read the way Qt reads them; from the first "--" on, nothing is taken.
// Only the application object knows for certain (a platform plugin reads options of its own),
// but it needs a display; this knows enough to tell an option that is no one's from one of Qt's
// before there is one.
QList<QByteArray> withoutQtOptions(const QList<QByteArray>& arguments);

} // namespace talvero
