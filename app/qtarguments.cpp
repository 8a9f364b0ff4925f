#include "app/qtarguments.h"

#include "app/commandline.h"
#include "engine/systemcalls.h"

#include <algorithm>

namespace talvero {

namespace {

const QByteArray optionsEnd = QByteArrayLiteral("--");

enum class Value {
    None,
    Attached, // "-style=fusion"
    Following, // the next argument; with none, the option is not Qt's
    FollowingIfAny, // the next argument, if there is one; alone, the option is taken all the same
};

struct QtOption
{
    const char* name;
    Value value;
};

// Qt's options as Qt 6 reads them: one pass over the arguments for each of its objects, each
// pass taking its options out before the next one looks, so an argument taken as the value of
// an option in an earlier pass is never an option of a later one.
const std::vector<std::vector<QtOption>>& qtOptionPasses()
{
    static const std::vector<std::vector<QtOption>> passes {
        // The GUI application, choosing its platform; X11's own names count on the xcb
        // platform, which is the usual one.
        {
            {"platform", Value::FollowingIfAny},
            {"platformpluginpath", Value::FollowingIfAny},
            {"platformtheme", Value::FollowingIfAny},
            {"qwindowgeometry", Value::FollowingIfAny},
            {"qwindowicon", Value::FollowingIfAny},
            {"qwindowtitle", Value::FollowingIfAny},
            {"geometry", Value::FollowingIfAny},
            {"icon", Value::FollowingIfAny},
            {"title", Value::FollowingIfAny},
        },
        // The xcb platform plugin.
        {
            {"display", Value::Following},
            {"name", Value::Following},
            {"visual", Value::Following},
            {"nograb", Value::None},
            {"dograb", Value::None},
        },
        // The core application.
        {
            {"qmljsdebugger=", Value::Attached},
            {"qmljsdebugger", Value::Following},
        },
        // The GUI application, once it has its platform.
        {
            {"plugin", Value::FollowingIfAny},
            {"reverse", Value::None},
            {"testability", Value::None},
            {"session", Value::Following},
            {"style=", Value::Attached},
            {"style", Value::Following},
        },
        // The widget application.
        {
            {"stylesheet=", Value::Attached},
            {"stylesheet", Value::Following},
            {"widgetcount", Value::None},
            {"qdebug", Value::None},
            {"qdevel", Value::None},
        },
    };
    return passes;
}

// How many arguments, from the option at index on, the pass takes out: none when it is not
// one of the pass's options. Qt reads "--style" as "-style".
int takenByPass(const std::vector<QtOption>& pass, const QList<QByteArray>& arguments, qsizetype index)
{
    QByteArray argument = arguments.at(index);
    if (!argument.startsWith('-'))
        return 0;
    argument.remove(0, argument.startsWith(optionsEnd) ? 2 : 1);
    const bool followed = index + 1 < arguments.size();
    for (const QtOption& option : pass) {
        const QByteArray name(option.name);
        switch (option.value) {
        case Value::None:
            if (argument == name)
                return 1;
            break;
        case Value::Attached:
            if (argument.startsWith(name))
                return 1;
            break;
        case Value::Following:
            if (argument == name && followed)
                return 2;
            break;
        case Value::FollowingIfAny:
            if (argument == name)
                return followed ? 2 : 1;
            break;
        }
    }
    return 0;
}

} // namespace

QtArguments::QtArguments(int argc, char** argv)
{
    // The program's name is never the end of the options, whatever it is.
    const auto end = std::find_if(
        argv + std::min(argc, 1), argv + argc, [](const char* argument) { return optionsEnd == argument; });
    pointers.assign(argv, end);
    pointers.push_back(nullptr);
    count = int(end - argv);
    for (auto argument = end; argument != argv + argc; ++argument) {
#ifdef Q_OS_WIN
        // Windows' argv is in the code page; the system's calls take UTF-8 here.
        afterOptions.append(encodedName(QString::fromLocal8Bit(*argument)));
#else
        afterOptions.append(QByteArray(*argument));
#endif
    }
}

QList<QByteArray> QtArguments::programArguments() const
{
    // Qt moves what it leaves to the front of its part and counts it in count.
    return commandLineArguments(count, pointers.data()) + afterOptions;
}

QList<QByteArray> withoutQtOptions(const QList<QByteArray>& arguments)
{
    const qsizetype end = arguments.indexOf(optionsEnd, 1);
    QList<QByteArray> qtPart = end < 0 ? arguments : arguments.mid(0, end);
    for (const std::vector<QtOption>& pass : qtOptionPasses()) {
        QList<QByteArray> left;
        for (qsizetype index = 0; index < qtPart.size(); ++index) {
            const int taken = index == 0 ? 0 : takenByPass(pass, qtPart, index);
            if (taken == 0)
                left.append(qtPart.at(index));
            index += std::max(taken - 1, 0);
        }
        qtPart = left;
    }
    return end < 0 ? qtPart : qtPart + arguments.mid(end);
}

} // namespace talvero
