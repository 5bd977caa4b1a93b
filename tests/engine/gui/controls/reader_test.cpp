// The control reader: element names without regard to case, required
// attributes, the order of the common part (VISIBLE before CONTEXT), the
// transform's pivot rule, type defaults and script hooks by name.
#include <gtest/gtest.h>

#include "engine/gui/reader/gui_reader_common.h"
#include "engine/gui/controls/tc_gui_button5.h"
#include "engine/gui/controls/tc_gui_image.h"
#include "engine/gui/controls/tc_gui_label.h"
#include "engine/gui/controls/tc_gui_linebox.h"
#include "engine/gui/controls/tc_gui_listbox.h"
#include "engine/gui/controls/tc_gui_panel.h"
#include "engine/gui/reader/tc_gui_reader.h"
#include "engine/gui/controls/tc_gui_slider12.h"
#include "engine/gui/controls/tc_gui_slider13.h"
#include "engine/gui/controls/tc_gui_wlabel.h"
#include "engine/runtime/hooks.h"
#include "tests/engine/gui/controls/gui_fixture.h"

namespace TAV::testing {
namespace {

class ReaderTest : public GuiWorld {
protected:
    // Parses the text and reads one control from its root element.
    std::unique_ptr<TC_GUI_OBJECT> read(const std::string& xml) { return readControl(parse(xml)); }
};

struct NameCase {
    const char* element;
    int expectedKind;  // -1: no control
};

class ReaderNameTest : public ReaderTest, public ::testing::WithParamInterface<NameCase> {};

// Every case uses id 3 and the panel texture, so only the element name varies. BUTTON and LABELS
// match no class and give no control.
TEST_P(ReaderNameTest, ElementNamePicksTheClassWithoutRegardToCase) {
    const std::string name = GetParam().element;
    const auto control = read("<" + name + R"( ID="3" TEXTURE="data/gui panel.png"/>)");
    if (GetParam().expectedKind < 0) {
        EXPECT_EQ(control, nullptr);
        return;
    }
    ASSERT_NE(control, nullptr);
    EXPECT_EQ(control->kind, GetParam().expectedKind);
    EXPECT_EQ(control->id(), 3);
}

INSTANTIATE_TEST_SUITE_P(Names, ReaderNameTest,
                         ::testing::Values(NameCase{"BUTTON5", kGuiKindButton}, NameCase{"button5", kGuiKindButton},
                                           NameCase{"Panel", kGuiKindPanel}, NameCase{"image", kGuiKindImage},
                                           NameCase{"CheckBox", kGuiKindCheckBox},
                                           NameCase{"progress_bar", kGuiKindProgressBar}, NameCase{"BUTTON", -1},
                                           NameCase{"LABELS", -1}));

TEST_F(ReaderTest, MissingRequiredAttributeDropsTheControlWithItsContext) {
    TC_GUI_FORM built;
    // The label lacks an attribute its kind requires, so it is dropped together with the image in
    // its context. The image without an ID and the unknown element are dropped too, which leaves
    // only image 3.
    built.build(parse(R"(<GUI>
        <LABEL ID="1" TEXTURE="data/gui font.png"><CONTEXT><IMAGE ID="2" TEXTURE="data/gui panel.png"/></CONTEXT></LABEL>
        <IMAGE TEXTURE="data/gui panel.png"/>
        <IMAGE ID="3" TEXTURE="data/gui panel.png"/>
        <NONSENSE ID="4"/>
      </GUI>)"));
    ASSERT_EQ(built.root->children.size(), 1u);
    EXPECT_EQ(built.root->children[0]->id(), 3);
    EXPECT_EQ(built.findById(2), nullptr);
    EXPECT_NE(lastError.find("\"ID\""), std::string::npos);
}

TEST_F(ReaderTest, VisibleIsAppliedBeforeTheContextChildrenAreRead) {
    // VISIBLE is applied before the context is read, so the child read afterwards keeps its own
    // visible flag. It is still linked to the panel both as a child and through its transform.
    const auto control = read(R"(<PANEL ID="1" TEXTURE="data/gui panel.png" VISIBLE="0">
        <CONTEXT><IMAGE ID="2" TEXTURE="data/gui other.png"/></CONTEXT></PANEL>)");
    ASSERT_NE(control, nullptr);
    EXPECT_FALSE(control->visible);
    TC_GUI_OBJECT* child = control->findById(2);
    ASSERT_NE(child, nullptr);
    EXPECT_TRUE(child->visible);
    EXPECT_EQ(child->parent, control.get());
    EXPECT_EQ(child->transform.parent, &control->transform);
}

TEST_F(ReaderTest, DisabledButtonFromTheDescriptionIsInItsDisabledState) {
    // ENABLE="false" sets the disabled state as well as the flag.
    const auto control = read(R"(<BUTTON5 ID="1" TEXTURE="data/gui button.png" ENABLE="false"/>)");
    auto* button = dynamic_cast<TC_GUI_BUTTON5*>(control.get());
    ASSERT_NE(button, nullptr);
    EXPECT_FALSE(button->enabled);
    EXPECT_EQ(button->state, kButtonDisabled);
}

TEST_F(ReaderTest, TransformAddsThePivotAndNeedsTwelveNumbers) {
    // The twelve numbers are position, pivot, rotation and scale, three each: pivot.y is 2,
    // rotation.z 0.5 and scale.x 2. POSITION is read after TRANSFORM and replaces x = 10 with 7.
    const auto whole = read(R"(<IMAGE ID="1" TEXTURE="data/gui panel.png">
        <TRANSFORM>10 20 0 1 2 3 0 0 0.5 2 2 1</TRANSFORM><POSITION>7 8</POSITION></IMAGE>)");
    ASSERT_NE(whole, nullptr);
    EXPECT_FLOAT_EQ(whole->transform.pivot.y, 2.0f);
    EXPECT_FLOAT_EQ(whole->transform.rotation.z, 0.5f);
    EXPECT_FLOAT_EQ(whole->transform.scale.x, 2.0f);
    EXPECT_FLOAT_EQ(whole->transform.position.x, 7.0f);

    // With eleven numbers the whole TRANSFORM is ignored, so scale and position keep their
    // defaults.
    const pugi::xml_node eleven =
        parse(R"(<IMAGE ID="1" TEXTURE="t"><TRANSFORM>1 2 3 4 5 6 7 8 9 10 11</TRANSFORM></IMAGE>)");
    auto unchanged = readControl(eleven);
    EXPECT_FLOAT_EQ(unchanged->transform.scale.x, 1.0f);
    EXPECT_FLOAT_EQ(unchanged->transform.position.x, 0.0f);
}

TEST_F(ReaderTest, PivotIsAddedToTheOnePresentBefore) {
    TC_GUI_OBJECT control;
    control.transform.pivot = {1.0f, 1.0f, 1.0f};
    // The pivot from the text is added to the one already set: 1 + 1, 1 + 2 and 1 + 3.
    applyCommonPart(control, parse(R"(<X><TRANSFORM>0 0 0 1 2 3 0 0 0 1 1 1</TRANSFORM></X>)"));
    EXPECT_FLOAT_EQ(control.transform.pivot.x, 2.0f);
    EXPECT_FLOAT_EQ(control.transform.pivot.y, 3.0f);
    EXPECT_FLOAT_EQ(control.transform.pivot.z, 4.0f);
}

TEST_F(ReaderTest, ImageReadsItsHotSpotByName) {
    // The hot spot is given by its name, and HS_UL maps to upper-left.
    const auto control = read(R"(<IMAGE ID="1" TEXTURE="data/gui panel.png" HOT_SPOT="HS_UL"/>)");
    auto* image = dynamic_cast<TC_GUI_IMAGE*>(control.get());
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(image->hotSpot, kHotSpotUpperLeft);
}

TEST_F(ReaderTest, SliderDefaultsWhenOptionalValuesAreAbsent) {
    // Only start and end are given, so the knob size, range, step and value all come from the
    // defaults.
    const auto control = read(R"(<SLIDER12 ID="1" TEXTURE="data/gui button.png" START="0 0" END="100 0"/>)");
    auto* slider = dynamic_cast<TC_GUI_SLIDER12*>(control.get());
    ASSERT_NE(slider, nullptr);
    EXPECT_FLOAT_EQ(slider->partAreas[TC_BASESLIDER::kKnob].firstSize, 20.0f);
    EXPECT_FLOAT_EQ(slider->minimum, 0.0f);
    EXPECT_FLOAT_EQ(slider->maximum, 100.0f);
    EXPECT_FLOAT_EQ(slider->step, 5.0f);
    EXPECT_FLOAT_EQ(slider->value, 0.0f);
}

TEST_F(ReaderTest, LineBoxLimitsAndInsets) {
    const auto control = read(R"(<LINEBOX ID="1" TEXTURE="data/gui box.png" FONT="data/gui font.xml"
        FONT_TEXTURE="data/gui font.png" MAXLEN="0" MAXLENPIX="80"><INPUT_AREA>1 2 3 4</INPUT_AREA></LINEBOX>)");
    auto* box = dynamic_cast<TC_GUI_LINEBOX*>(control.get());
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->maxLength, INT_MAX);
    EXPECT_EQ(box->maxPixels, 80);
    EXPECT_EQ(box->insets, (std::array<float, 4>{1.0f, 2.0f, 3.0f, 4.0f}));
}

TEST_F(ReaderTest, WideLabelLineSpaceIsReadAgainAfterTheCommonPart) {
    // The character reference decodes to é in the UTF-16 text. FONT_COLOR is read as hexadecimal
    // ARGB, and lineSpace ends at 0.
    const auto control = read(R"(<WLABEL ID="1" FONT="data/gui font.xml" FONT_TEXTURE="data/gui font.png"
        TEXT="h&#233;" FONT_COLOR="ff112233" FONT_SCALE="2"/>)");
    auto* label = dynamic_cast<TC_GUI_WLABEL*>(control.get());
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->lineSpace, 0);
    EXPECT_EQ(label->text, u"h\u00e9");
    EXPECT_EQ(label->color.argb, 0xFF112233u);
    EXPECT_FLOAT_EQ(label->fontScale, 2.0f);
}

TEST_F(ReaderTest, ListBoxItemsAndRowLimit) {
    const auto control = read(R"(<LISTBOX ID="1" LIST_TEXTURE="data/gui other.png" PANEL_TEXTURE="data/gui panel.png"
        SLIDER12_TEXTURE="x" FONT="data/gui font.xml" FONT_TEXTURE="data/gui font.png" MAX_ROW="2" VISIBLE_COUNT="2">
        <ITEMS><row>ab</row><row>cd</row><row>ab</row></ITEMS></LISTBOX>)");
    auto* list = dynamic_cast<TC_GUI_LISTBOX*>(control.get());
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->items.size(), 3u);
    list->addItem("more");
    EXPECT_EQ(list->items.size(), 3u);
    list->selectText(u"ab");
    EXPECT_EQ(list->selected, 2);
    EXPECT_EQ(list->visibleCount, 2);
}

TEST_F(ReaderTest, ScriptHooksAreNamedButUnbound) {
    const auto control = read(R"(<SLIDER13 ID="1" TEXTURE="data/gui button.png" START="0 0" END="10 0">
        <SCRIPTS><s EVENT="down">onDown</s><s EVENT="VALUE_CHANGED">changed</s><s EVENT="value_changed">no</s>
        <s EVENT="CLICK">ignored</s></SCRIPTS></SLIDER13>)");
    auto* slider = dynamic_cast<TC_GUI_SLIDER13*>(control.get());
    ASSERT_NE(slider, nullptr);
    ASSERT_NE(slider->onDown, nullptr);
    EXPECT_EQ(slider->onDown->name, "onDown");
    EXPECT_EQ(slider->onDown->userData, slider);
    EXPECT_EQ(slider->onDown->function, nullptr);
    ASSERT_NE(slider->onValueChanged, nullptr);
    EXPECT_EQ(slider->onValueChanged->name, "changed");
    EXPECT_EQ(slider->onUp, nullptr);
    // The test has no expectation after setValue; with the hook named but its function empty, it
    // only has to run through.
    slider->setValue(50.0f);
}

// A hostile description nests thousands of panels; the reader stops at its
// bound instead of overflowing the stack, and keeps what lies above it.
TEST_F(ReaderTest, DeeplyNestedControlsStopAtTheBound) {
    // Every level is an image holding the next one in its CONTEXT, 13000 deep.
    constexpr int kHostileDepth = 13000;
    std::string xml;
    for (int level = 0; level < kHostileDepth; ++level) {
        xml += R"(<IMAGE ID="1" TEXTURE="data/gui panel.png"><CONTEXT>)";
    }
    for (int level = 0; level < kHostileDepth; ++level) {
        xml += "</CONTEXT></IMAGE>";
    }
    lastError.clear();
    const auto control = read(xml);
    ASSERT_NE(control, nullptr);
    int depth = 1;
    // Follows the first child down to count the levels that were kept.
    for (const TC_GUI_OBJECT* below = control.get(); !below->children.empty(); ++depth) {
        below = below->children.front().get();
    }
    EXPECT_GT(depth, 16) << "ordinary nesting is kept";
    EXPECT_LT(depth, kHostileDepth);
    // The stop at the bound must leave an error that starts with "GUI: ".
    EXPECT_TRUE(lastError.startsWith("GUI: ")) << lastError;
}

}  // namespace
}  // namespace TAV::testing
