// The control tree: the passes (children first, first answer wins, disabled
// subtrees), the active-flag rules, findById, visibility, draw levels
// grouped by texture, and the hit-area shapes.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/gui/controls/tc_gui_form.h"
#include "engine/gui/controls/tc_hit_area.h"
#include "engine/render/tc_texture.h"

namespace TAV::testing {
namespace {

// A control that answers a pass with a fixed event and counts its calls.
class ProbeControl : public TC_GUI_OBJECT {
public:
    // Answers every pass with `answer`, or with no event when it is kGuiEventNone, and reports
    // `texture` as its texture.
    explicit ProbeControl(int controlId, int answer = kGuiEventNone, TC_TEXTURE* texture = nullptr)
        : TC_GUI_OBJECT(controlId), answer_(answer), texture_(texture) {}

    TS_GUI_EVENT* update() override { return answerCall(); }
    TS_GUI_EVENT* onPress() override { return answerCall(); }
    TS_GUI_EVENT* onRelease() override { return answerCall(); }
    TS_GUI_EVENT* onPointerMove() override { return answerCall(); }
    TC_TEXTURE* getTexture() const override { return texture_; }

    int calls = 0;

private:
    // Counts every call, even when it answers with no event, so the tests can tell which controls
    // a pass reached.
    TS_GUI_EVENT* answerCall() {
        ++calls;
        return answer_ != kGuiEventNone ? emit(answer_) : nullptr;
    }

    int answer_;
    TC_TEXTURE* texture_;
};

// Ownership passes to `parent`; the returned pointer stays valid as long as the parent keeps the
// child.
ProbeControl* addProbe(TC_GUI_OBJECT& parent, int controlId, int answer = kGuiEventNone,
                       TC_TEXTURE* texture = nullptr) {
    auto probe = std::make_unique<ProbeControl>(controlId, answer, texture);
    ProbeControl* raw = probe.get();
    attachControl(parent, std::move(probe));
    return raw;
}

using Pass = TS_GUI_EVENT* (*)(TC_GUI_OBJECT&);

// No pass reaches a disabled parent or its enabled child, so none of the four returns an event.
TEST(GuiPasses, DisabledParentHidesItsEnabledChildren) {
    TC_GUI_OBJECT root;
    ProbeControl* parent = addProbe(root, 1);
    ProbeControl* child = addProbe(*parent, 2, kGuiEventClicked);
    parent->enabled = false;
    for (Pass pass : {&runUpdatePass, &runPressPass, &runReleasePass, &runPointerMovePass}) {
        EXPECT_EQ(pass(root), nullptr);
    }
    EXPECT_EQ(child->calls, 0);
    EXPECT_EQ(parent->calls, 0);
}

// Both siblings would answer, but the pass stops at the first, so the second is never called.
TEST(GuiPasses, FirstOverlappingSiblingAnswersAndTheSecondIsNotCalled) {
    TC_GUI_OBJECT root;
    addProbe(root, 1, kGuiEventPressed);
    ProbeControl* second = addProbe(root, 2, kGuiEventPressed);
    TS_GUI_EVENT* record = runPressPass(root);
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record->id, 1);
    EXPECT_EQ(record->event, kGuiEventPressed);
    EXPECT_EQ(second->calls, 0);
}

// With only a quiet child, the parent's own handler answers with id 1. Once child 3 answers, the
// parent's handler is skipped and its count stays at 1.
TEST(GuiPasses, ParentHandlerRunsOnlyWhenNoChildAnswered) {
    TC_GUI_OBJECT root;
    ProbeControl* parent = addProbe(root, 1, kGuiEventClicked);
    ProbeControl* quiet = addProbe(*parent, 2);
    EXPECT_EQ(runReleasePass(root)->id, 1);
    EXPECT_EQ(quiet->calls, 1);
    addProbe(*parent, 3, kGuiEventClicked);
    EXPECT_EQ(runReleasePass(root)->id, 3);
    EXPECT_EQ(parent->calls, 1);
}

// The third of four siblings answers a click: the update pass clears only
// the two before it, the input passes all three others.
struct ActiveFlagCase {
    const char* name;
    Pass pass;
    std::vector<bool> expectedActive;
};

class ActiveFlagTest : public ::testing::TestWithParam<ActiveFlagCase> {};

// setActive(true) on the root also marks the children, as the fourth sibling keeping its flag in
// the update pass shows. Clearing the root's own flag lets the test see the answering pass set it
// again.
TEST_P(ActiveFlagTest, SiblingsOfTheAnsweringChildLoseTheFlag) {
    TC_GUI_OBJECT root;
    std::vector<ProbeControl*> siblings;
    for (int i = 0; i < 4; ++i) {
        siblings.push_back(addProbe(root, i + 1, i == 2 ? kGuiEventClicked : kGuiEventNone));
    }
    root.setActive(true);
    root.active = false;
    ASSERT_NE(GetParam().pass(root), nullptr);
    EXPECT_TRUE(root.active);
    for (size_t i = 0; i < siblings.size(); ++i) {
        EXPECT_EQ(siblings[i]->active, GetParam().expectedActive[i]) << "sibling " << i;
    }
}

// The last argument turns each case's name into the test name.
INSTANTIATE_TEST_SUITE_P(Passes, ActiveFlagTest,
                         ::testing::Values(ActiveFlagCase{"update", &runUpdatePass, {false, false, true, true}},
                                           ActiveFlagCase{"press", &runPressPass, {false, false, true, false}},
                                           ActiveFlagCase{"release", &runReleasePass, {false, false, true, false}},
                                           ActiveFlagCase{"move", &runPointerMovePass, {false, false, true, false}}),
                         [](const auto& testCase) { return std::string(testCase.param.name); });

// An Entered answer leaves the first sibling's flag alone and does not mark the root.
TEST(GuiPasses, EnterEventDoesNotMoveTheActiveFlag) {
    TC_GUI_OBJECT root;
    ProbeControl* first = addProbe(root, 1);
    addProbe(root, 2, kGuiEventEntered);
    first->active = true;
    ASSERT_NE(runPointerMovePass(root), nullptr);
    EXPECT_TRUE(first->active);
    EXPECT_FALSE(root.active);
}

// The child with id 7 under branch 1 is found before the later sibling with the same id. A
// control's own search skips itself, so deep finds no 7 below it.
TEST(GuiObject, FindByIdReturnsTheFirstInPreOrder) {
    TC_GUI_OBJECT root;
    ProbeControl* branch = addProbe(root, 1);
    ProbeControl* deep = addProbe(*branch, 7);
    addProbe(root, 7);
    EXPECT_EQ(root.findById(7), deep);
    EXPECT_EQ(root.findById(42), nullptr);
    EXPECT_EQ(deep->findById(7), nullptr);
}

// Hiding, showing and disabling the parent all reach its grandchild.
TEST(GuiObject, VisibilityAndEnablingReachTheWholeSubtree) {
    TC_GUI_OBJECT root;
    ProbeControl* parent = addProbe(root, 1);
    ProbeControl* grandchild = addProbe(*addProbe(*parent, 2), 3);
    parent->setVisible(false);
    EXPECT_FALSE(grandchild->visible);
    parent->setVisible(true);
    EXPECT_TRUE(grandchild->visible);
    parent->setEnabled(false);
    EXPECT_FALSE(grandchild->enabled);
}

// All five controls sit at depth one, so they form one level. Within it they are reordered so
// controls sharing a texture are adjacent, giving t1, t1, t2, t2, t3.
TEST(GuiForm, DrawLevelIsGroupedByTexture) {
    TC_TEXTURE t1{{1, 1}};
    TC_TEXTURE t2{{1, 1}};
    TC_TEXTURE t3{{1, 1}};
    TC_GUI_FORM form;
    TC_TEXTURE* order[] = {&t1, &t2, &t1, &t3, &t2};
    for (int i = 0; i < 5; ++i) {
        addProbe(*form.root, i, kGuiEventNone, order[i]);
    }
    form.rebuildDrawLevels();
    ASSERT_EQ(form.drawLevels.size(), 1u);
    std::vector<TC_TEXTURE*> grouped;
    for (TC_GUI_OBJECT* control : form.drawLevels[0]) {
        grouped.push_back(control->getTexture());
    }
    EXPECT_EQ(grouped, (std::vector<TC_TEXTURE*>{&t1, &t1, &t2, &t2, &t3}));
}

// Levels follow depth: the two children of the root form level 0 in their order, and the
// grandchild forms level 1.
TEST(GuiForm, DeeperControlsAreDrawnAfterEveryShallowerOne) {
    TC_GUI_FORM form;
    ProbeControl* first = addProbe(*form.root, 1);
    ProbeControl* child = addProbe(*first, 2);
    ProbeControl* later = addProbe(*form.root, 3);
    form.rebuildDrawLevels();
    ASSERT_EQ(form.drawLevels.size(), 2u);
    EXPECT_EQ(form.drawLevels[0], (std::vector<TC_GUI_OBJECT*>{first, later}));
    EXPECT_EQ(form.drawLevels[1], (std::vector<TC_GUI_OBJECT*>{child}));
}

// A 40 x 20 rectangle whose pivot is its upper-left corner: the quick reject
// must not refuse its far corner region.
TEST(HitArea, RectangleWithCornerPivotAcceptsItsWholeArea) {
    // The area spans x 100 to 140 and y 100 to 120. The far corner (139, 119) is inside, while x =
    // 100 on the left edge counts as outside, as do 141 and 95.
    TS_TRANSFORM frame;
    frame.setPosition(100.0f, 100.0f);
    const TC_HIT_AREA area(kHitRectangle, 40.0f, 20.0f, &frame);
    EXPECT_TRUE(area.contains(139.0f, 119.0f));
    EXPECT_TRUE(area.contains(101.0f, 101.0f));
    EXPECT_FALSE(area.contains(100.0f, 110.0f));
    EXPECT_FALSE(area.contains(141.0f, 110.0f));
    EXPECT_FALSE(area.contains(95.0f, 110.0f));
}

TEST(HitArea, RectangleFollowsParentScaleAndRotation) {
    // The parent turns the child's frame a quarter turn. The frame is 40 × 20 scaled by 2, with
    // its centre (20, 10) as the pivot.
    TS_TRANSFORM parent;
    parent.setPosition(200.0f, 200.0f);
    parent.rotation.z = static_cast<float>(M_PI / 2.0);
    TS_TRANSFORM frame;
    frame.parent = &parent;
    frame.pivot = {20.0f, 10.0f, 0.0f};
    frame.scale = {2.0f, 2.0f, 1.0f};
    const TC_HIT_AREA area(kHitRectangle, 40.0f, 20.0f, &frame);
    // Turned a quarter: 80 px tall and 40 px wide about (200, 200).
    EXPECT_TRUE(area.contains(200.0f, 235.0f));
    EXPECT_TRUE(area.contains(215.0f, 200.0f));
    EXPECT_FALSE(area.contains(235.0f, 200.0f));
}

TEST(HitArea, CircleIsStrictlyInside) {
    TS_TRANSFORM frame;
    frame.setPosition(50.0f, 50.0f);
    // Radius 10 around (50, 50). (57, 57) is about 9.9 away and inside, and (60, 50) at exactly 10
    // is outside. A default area contains no point.
    const TC_HIT_AREA area(kHitCircle, 10.0f, 0.0f, &frame);
    EXPECT_TRUE(area.contains(57.0f, 57.0f));
    EXPECT_FALSE(area.contains(60.0f, 50.0f));
    EXPECT_FALSE(area.contains(58.0f, 58.0f));
    EXPECT_FALSE(TC_HIT_AREA().contains(50.0f, 50.0f));
}

}  // namespace
}  // namespace TAV::testing
