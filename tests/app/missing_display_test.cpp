// Started with no display for its window, the program says so plainly instead of letting the
// platform abort it; a platform that needs no display is left alone.
#include "app/program_main.h"

#include <gtest/gtest.h>
#include <optional>
#include <vector>

namespace {

// The order is shared by the constructor's arguments and saved_, which are matched to these names
// by index.
const char* const kVariables[] = {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY"};

// Sets the three variables for one case (nullptr: unset) and puts them back afterwards.
class Environment {
public:
    Environment(const char* platform, const char* display, const char* wayland) {
        const char* values[] = {platform, display, wayland};
        for (int i = 0; i < 3; ++i) {
            // Read before the variable is changed. qgetenv gives an empty value both for an unset
            // and for an empty variable, so the optional keeps the two apart for putting back.
            saved_.push_back(qEnvironmentVariableIsSet(kVariables[i])
                                 ? std::optional<QByteArray>(qgetenv(kVariables[i]))
                                 : std::nullopt);
            if (values[i])
                qputenv(kVariables[i], values[i]);
            else
                qunsetenv(kVariables[i]);
        }
    }
    // Runs at the end of each pass of the test's loop, so no case sees the settings of the one
    // before.
    ~Environment() {
        for (int i = 0; i < 3; ++i) {
            if (saved_[i])
                qputenv(kVariables[i], *saved_[i]);
            else
                qunsetenv(kVariables[i]);
        }
    }

private:
    std::vector<std::optional<QByteArray>> saved_;
};

struct Start {
    const char* platform;
    const char* display;
    const char* wayland;
    std::vector<const char*> arguments;
    // True where a message is expected.
    bool refused;
};

// An empty variable counts as unset. The platform may be a list, as in "wayland;xcb", or carry
// options after a colon, as in "xcb:nograb", and is refused all the same without a display. A
// -platform argument decides too: "offscreen" is let through, while an unrelated -style changes
// nothing.
const Start kStarts[] = {
    {nullptr, nullptr, nullptr, {}, true},
    {"", "", "", {}, true},
    {"xcb", nullptr, nullptr, {}, true},
    {"wayland;xcb", nullptr, nullptr, {}, true},
    {"xcb:nograb", nullptr, nullptr, {}, true},
    {nullptr, ":0", nullptr, {}, false},
    {nullptr, nullptr, "wayland-0", {}, false},
    {"xcb", ":1", nullptr, {}, false},
    {"offscreen", nullptr, nullptr, {}, false},
    {"vnc:size=800x600", nullptr, nullptr, {}, false},
    {nullptr, nullptr, nullptr, {"-platform", "offscreen"}, false},
    {nullptr, nullptr, nullptr, {"-style", "fusion"}, true},
};

} // namespace

TEST(MissingDisplay, RefusedOnlyWhereThePlatformNeedsADisplayAndThereIsNone) {
    for (const Start& start : kStarts) {
        Environment environment(start.platform, start.display, start.wayland);
        // The program name takes the first place, as in main, so a case with two arguments passes
        // a count of 3. The casts only fit the parameter type; the literals must not be written
        // to.
        std::vector<char*> argv = {const_cast<char*>("noska-qtv")};
        for (const char* argument : start.arguments)
            argv.push_back(const_cast<char*>(argument));
        const QString message = MissingDisplayMessage(int(argv.size()), argv.data());
        // An empty message means that the start may go on.
        EXPECT_EQ(!message.isEmpty(), start.refused)
            << (start.platform ? start.platform : "(unset)") << " / "
            << (start.display ? start.display : "(unset)") << " / "
            << (start.wayland ? start.wayland : "(unset)");
        if (start.refused) {
            EXPECT_TRUE(message.contains("needs a desktop session"));
            EXPECT_TRUE(message.contains("DISPLAY") && message.contains("WAYLAND_DISPLAY"));
        }
    }
}
