// A window from the keyboard: the focus walks the reachable buttons and
// check boxes and wraps, Enter presses the focused control or the first
// button, Escape the "_back" control, and a bar without arrow keys leaves
// the arrows and Enter to the windows below.
#include <gtest/gtest.h>

#include <list>
#include <memory>
#include <string>
#include <vector>

#include "engine/gui/controls/tc_gui_button5.h"
#include "engine/gui/controls/tc_gui_checkbox_interface.h"
#include "engine/runtime/key_codes.h"
#include "tests/engine/gui/windows/window_world.h"

namespace TAV::testing {
namespace {

// Button 1, a hidden 2, a check box 5, a 3 that the test may disable, a
// disabled subtree holding 6, and 4.
constexpr const char* kButtons = R"(<GUI>
  <BUTTON5 ID='1' TEXTURE='b.png'/><BUTTON5 ID='2' TEXTURE='b.png' VISIBLE='false'/>
  <CHECKBOX ID='5' TEXTURE='c.png'/><BUTTON5 ID='3' TEXTURE='b.png'/>
  <IMAGE ID='9' TEXTURE='i.png' ENABLE='false'><CONTEXT><BUTTON5 ID='6' TEXTURE='b.png'/></CONTEXT></IMAGE>
  <BUTTON5 ID='4' TEXTURE='b.png'/>
</GUI>)";

// Fixture that builds windows from kButtons and keeps every parsed description and window alive
// until the test ends; journal collects what each JournalWindow records.
class WindowKeys : public WindowWorld {
protected:
    // Wraps kButtons in a `<w>` element that carries `attributes`, shows the window at once and
    // runs three updates before handing it back, so every test starts from a window that has
    // already been updated.
    JournalWindow& make(const std::string& attributes) {
        windows_.push_back(std::make_unique<JournalWindow>(
            parseDescription(documents_.emplace_back(), "<w " + attributes + ">" + kButtons + "</w>"), journal));
        JournalWindow& window = *windows_.back();
        window.show(true);
        for (int frame = 0; frame < 3; ++frame) {
            window.update();
        }
        return window;
    }

    // Gives 0 when nothing holds the key focus; kButtons uses no ID 0, so 0 cannot be mistaken for
    // a control.
    static int focusedId(const G_WINDOW& window) {
        return window.keyFocus.focused() != nullptr ? window.keyFocus.focused()->id() : 0;
    }

    std::vector<std::string> journal;

private:
    // A list rather than a vector, because growing it must not move the documents that earlier
    // windows were parsed from.
    std::list<pugi::xml_document> documents_;
    // Owned here so the references handed out by make stay valid for the whole test.
    std::vector<std::unique_ptr<JournalWindow>> windows_;
};

// Trace of the seven keys: Tab gives 1, Tab skips hidden 2 to 5, Down 3, Right 4, Tab skips 6 and
// wraps to 1, Up wraps back to 4, Left 3.
TEST_F(WindowKeys, TabAndArrowsWalkTheReachableControlsAndWrap) {
    JournalWindow& window = make("");
    std::vector<int> visited;
    // Down and Right move forward like Tab, and Up and Left move back; each key is expected to be
    // taken, not passed on.
    for (int key : {kKeyTab, kKeyTab, kKeyArrowDown, kKeyArrowRight, kKeyTab, kKeyArrowUp, kKeyArrowLeft}) {
        EXPECT_EQ(window.onPress(key), kWindowInputTaken) << key;
        visited.push_back(focusedId(window));
    }
    EXPECT_EQ(visited, (std::vector<int>{1, 5, 3, 4, 1, 4, 3})) << "hidden 2 and 6 under a disabled parent are skipped";
    // The focus now rests on 3, whose look is checked next.
    const auto* three = dynamic_cast<const TC_GUI_BUTTON5*>(window.findById(3));
    ASSERT_NE(three, nullptr);
    EXPECT_EQ(three->state, kButtonHovered) << "the focus shows as the hover look";
    // With Shift held, the next Tab moves back from 3 to 5.
    input->keyDown(kKeyShift);
    window.onPress(kKeyTab);
    EXPECT_EQ(focusedId(window), 5) << "Shift+Tab goes back";
    EXPECT_EQ(three->state, kButtonNormal) << "the look leaves with the focus";
    // controlEvents records pressed controls, so it stays empty after focus moves alone.
    EXPECT_TRUE(window.controlEvents.empty()) << "moving presses nothing";
}

// Enter with no focus presses button 1; after two Tabs the focus is on check box 5, and Enter both
// toggles it and records it.
TEST_F(WindowKeys, EnterPressesTheFocusedControlOrTheFirstButton) {
    JournalWindow& window = make("");
    EXPECT_EQ(window.onPress(kKeyEnter), kWindowInputTaken);
    EXPECT_EQ(window.controlEvents, (std::vector<int>{1})) << "nothing focused: the first button";
    window.onPress(kKeyTab);
    window.onPress(kKeyTab);
    auto* box = dynamic_cast<TC_GUI_CHECKBOX_INTERFACE*>(window.findById(5));
    ASSERT_NE(box, nullptr);
    // Compared with its earlier value, so the test does not depend on how the box starts.
    const bool checked = box->isChecked();
    window.onPress(kKeyEnter);
    EXPECT_EQ(box->isChecked(), !checked) << "Enter toggles a check box as a click does";
    EXPECT_EQ(window.controlEvents, (std::vector<int>{1, 5}));
}

TEST_F(WindowKeys, EnterWaitsWhileTheFirstButtonIsDisabled) {
    JournalWindow& window = make("");
    // With 1 disabled, Enter is ignored and not handed on to buttons 3 or 4.
    dynamic_cast<TC_GUI_BUTTON5*>(window.findById(1))->setState(kButtonDisabled);
    EXPECT_EQ(window.onPress(kKeyEnter), kWindowInputIgnored);
    EXPECT_TRUE(window.controlEvents.empty()) << "no other button stands in for OK";
}

TEST_F(WindowKeys, EscapePressesTheBackControlOnly) {
    // `_back` names the control that Escape presses, here button 3.
    JournalWindow& withBack = make("_back='3'");
    EXPECT_EQ(withBack.onPress(kKeyEscape), kWindowInputTaken);
    EXPECT_EQ(withBack.controlEvents, (std::vector<int>{3}));
    JournalWindow& withoutBack = make("");
    EXPECT_EQ(withoutBack.onPress(kKeyEscape), kWindowInputIgnored);
    // A `_back` naming an ID absent from the window acts like no `_back` at all: Escape is
    // ignored.
    JournalWindow& missingBack = make("_back='77'");
    EXPECT_EQ(missingBack.onPress(kKeyEscape), kWindowInputIgnored);
    EXPECT_TRUE(withoutBack.controlEvents.empty());
    EXPECT_TRUE(missingBack.controlEvents.empty());
}

TEST_F(WindowKeys, ABarWithoutArrowKeysLeavesArrowsAndEnterToTheWindowBelow) {
    // The bar is made first, so in route it is asked before the screen.
    JournalWindow& bar = make("_name='bar' _arrowKeys='0'");
    JournalWindow& screen = make("_name='screen'");
    // The manager's order: top first, on to the next while ignored.
    const auto route = [&](int key) {
        for (JournalWindow* window : {&bar, &screen}) {
            // The first window that does not answer kWindowInputIgnored gets the key; its name is
            // returned.
            if (const int result = window->onPress(key); result != kWindowInputIgnored) {
                return window == &bar ? std::string("bar") : std::string("screen");
            }
        }
        return std::string("nobody");
    };
    // With `_arrowKeys='0'` and nothing focused, the bar ignores both the arrow and Enter, so both
    // reach the screen.
    EXPECT_EQ(route(kKeyArrowDown), "screen");
    EXPECT_EQ(route(kKeyEnter), "screen");
    // Tab is still taken by the bar and focuses its button 1, after which the bar keeps Enter and
    // presses 1.
    EXPECT_EQ(route(kKeyTab), "bar");
    EXPECT_EQ(route(kKeyEnter), "bar") << "once Tab gave the bar the focus";
    EXPECT_EQ(bar.controlEvents, (std::vector<int>{1}));
}

}  // namespace
}  // namespace TAV::testing
