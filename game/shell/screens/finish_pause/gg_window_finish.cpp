// GG_WINDOW_FINISH: the result labels, the stars and the three ways on.
#include "game/shell/screens/finish_pause/gg_window_finish.h"

#include <vector>

#include "engine/gui/controls/tc_gui_wlabel.h"
#include "engine/resources/localisation_table.h"
#include "engine/resources/xml_values.h"
#include "engine/runtime/text_parse.h"
#include "engine/runtime/time_text.h"
#include "engine/runtime/utf.h"
#include "engine/runtime/wide_format.h"
#include "game/puzzle/levels/pack_description.h"
#include "game/puzzle/records/own_puzzle_progress.h"
#include "game/shell/app/g_game.h"
#include "game/shell/app/game_objects.h"
#include "game/shell/screens/finish_pause/finish_rules.h"
#include "game/shell/screens/finish_pause/level_exit.h"
#include "game/shell/screens/finish_pause/level_session.h"

namespace game {

namespace {

// The name the finish window is registered under, used to find it and to hide it.
constexpr const char* kFinishWindow = "GP_Finish";

// The level's place in its pack, from 0; -1 when the pack does not list it.
int levelPosition(const PackProgress* progress, int levelId) {
    if (progress == nullptr) {
        return -1;
    }
    // The position is the index in the progress list, not the id: for ids 101, 102 and 103, level
    // 102 gives 1, shown as level 2.
    for (size_t index = 0; index < progress->levels.size(); ++index) {
        if (progress->levels[index].id == levelId) {
            return static_cast<int>(index);
        }
    }
    return -1;
}

// Null when no window has that name or it is of another type.
GG_WINDOW_FINISH* finishWindow() {
    return dynamic_cast<GG_WINDOW_FINISH*>(gGAME->screens().findWindow(kFinishWindow));
}

// Stars stop first, clearing their bots and queues, then the level restarts and the finish window
// hides.
void restartFromFinish() {
    if (GG_WINDOW_FINISH* window = finishWindow()) {
        window->stars.stop();
    }
    restartLevel();
    gGAME->screens().hideWindow(kFinishWindow, false);
}

}  // namespace

GG_WINDOW_FINISH::GG_WINDOW_FINISH(pugi::xml_node description) : G_WINDOW(description) {
    // A missing "settings" child still goes through readSettings, where every part is optional.
    readSettings(TAV::childByName(description, "settings"));
}

void GG_WINDOW_FINISH::readSettings(pugi::xml_node settings) {
    // Without "star_sprite" no star copies exist, so the effect draws nothing and start ends at
    // once with its wait.
    if (const pugi::xml_node picture = TAV::childByName(settings, "star_sprite")) {
        stars.setPicture(TAV::G_SPRITE(picture));
        TAV::parsePoint(TAV::readText(picture.attribute("shift")), starOffset);
    }
    if (const pugi::xml_node pictureSettings = TAV::childByName(settings, "picture")) {
        TAV::parsePoint(TAV::readText(pictureSettings.attribute("shift")), pictureOffset);
        // A missing side reads 0, which turns the picture off in onDrawOver.
        pictureSide = TAV::readInt(pictureSettings.attribute("side"), 0);
    }
    // Each pulse value keeps its current value when its attribute is absent.
    const pugi::xml_node effect = TAV::childByName(settings, "star_effect");
    stars.pulse.time = TAV::readFloat(effect.attribute("time"), stars.pulse.time);
    stars.pulse.amplitude = TAV::readFloat(effect.attribute("amplitude"), stars.pulse.amplitude);
    stars.pulse.frequency = TAV::readFloat(effect.attribute("frequency"), stars.pulse.frequency);
    stars.pulse.decay = TAV::readFloat(effect.attribute("decay"), stars.pulse.decay);
}

void GG_WINDOW_FINISH::setLabel(int id, const std::u16string& text) const {
    if (auto* label = dynamic_cast<TAV::TC_GUI_WLABEL*>(findById(id))) {
        label->text = text;
    }
}

void GG_WINDOW_FINISH::prepare(const GG_LEVEL_RESULTS& levelResults) {
    // The results are kept because onShown and next read them after this call returns.
    result = levelResults;
    GG_PLAYER* player = gGAME->profiles().current();
    // Progress is null when there is no current player or the player has no record of this pack;
    // the picture and best time then are not shown.
    const PackProgress* progress = player != nullptr ? player->findPack(static_cast<uint32_t>(result.packId)) : nullptr;
    setLabel(kFinishTimeId, TAV::timeText(result.elapsed));
    setLabel(kFinishHintsId, finishNumberText(result.hintsUsed, kFinishHintsCapacity));
    setLabel(kFinishErrorsId, finishNumberText(result.errors, kFinishErrorsCapacity));
    setLabel(kFinishCoinsId, finishNumberText(result.reward, kFinishCoinsCapacity));
    // Without a current player the score label keeps its earlier text.
    if (player != nullptr) {
        setLabel(kFinishScoreId, finishNumberText(static_cast<int>(player->statistics.score), kFinishScoreCapacity));
    }
    const int position = levelPosition(progress, result.levelId);
    showPicture(progress, position);
    // The best-time label is set only when the level was found; otherwise it keeps its earlier
    // text.
    if (position >= 0) {
        setLabel(kFinishBestTimeId, TAV::timeText(progress->levels[static_cast<size_t>(position)].bestTime));
    }
    auto* level = dynamic_cast<TAV::TC_GUI_WLABEL*>(findById(kFinishLevelId));
    if (level == nullptr) {
        return;
    }
    // The label's text from the form is the format. It is taken only once, because every later
    // call overwrites the label with the filled text.
    if (!levelFormatTaken_) {
        levelNumberFormat = level->text;
        levelFormatTaken_ = true;
    }
    std::vector<char16_t> filled(kFinishLevelCapacity, u'\0');
    // Position + 1 numbers levels from 1, so an unlisted level (-1) shows 0; the text is written
    // into a buffer of kFinishLevelCapacity characters.
    TAV::wideFormat(filled.data(), filled.size(), levelNumberFormat.c_str(), position + 1);
    level->text = filled.data();
}

void GG_WINDOW_FINISH::showPicture(const PackProgress* progress, int position) {
    // The old picture is cleared first, so a failed lookup leaves an empty picture, which the view
    // skips.
    solvedPicture = {};
    const PackDescription* pack = gGAME->packDescription(result.packId);
    if (pack == nullptr || progress == nullptr || position < 0) {
        setLabel(kFinishPictureTitleId, u"");
        return;
    }
    LoadLevelPicture(LevelFileName(*pack, progress->levels[static_cast<size_t>(position)]), solvedPicture);
    // An own puzzle's title is the file's own text, not a key of the table.
    if (result.packId == static_cast<int>(kOwnPuzzlesPackId)) {
        setLabel(kFinishPictureTitleId, TAV::utf8ToUtf16(solvedPicture.titleKey));
        return;
    }
    // The title goes through the string table only when there is a key and the table exists;
    // otherwise the label is blanked.
    const bool named = !solvedPicture.titleKey.empty() && gameObjects != nullptr && gameObjects->strings != nullptr;
    setLabel(kFinishPictureTitleId, named ? gameObjects->strings->wideText(solvedPicture.titleKey) : u"");
}

void GG_WINDOW_FINISH::onDrawOver() {
    // The picture is placed from the window's world position so it follows the window; the stars
    // draw after it, on top.
    if (pictureSide > 0) {
        const TAV::TS_VECTOR3 at = placement.transform.world().position;
        pictureView.draw(solvedPicture,
                         {at.x + static_cast<float>(pictureOffset.x), at.y + static_cast<float>(pictureOffset.y)},
                         static_cast<float>(pictureSide));
    }
    stars.draw();
}

void GG_WINDOW_FINISH::onShown() {
    // Stars start only when the window is shown, from its placement at that moment; the result's
    // errors choose how many are earned.
    TAV::TS_VECTOR3 origin = placement.transform.world().position;
    origin.x += static_cast<float>(starOffset.x);
    origin.y += static_cast<float>(starOffset.y);
    stars.start(earnedStars(result.errors), origin);
}

void GG_WINDOW_FINISH::next() {
    // Stars stop before any way out so their pulses and wait do not run on.
    stars.stop();
    GG_PLAYER* player = gGAME->profiles().current();
    const PackProgress* progress = player != nullptr ? player->findPack(static_cast<uint32_t>(result.packId)) : nullptr;
    const FinishNextStep step = finishNextStep(progress, result.levelId);
    switch (step.where) {
        case FinishNext::Packs:
            leaveLevelToPacks(kFinishWindow);
            return;
        case FinishNext::Level:
            // The next level of the same pack: the current one is unloaded, the next started with
            // the same pack id, and this window hidden.
            level_session::unloadOnly();
            gGAME->startLevel(step.levelId, result.packId);
            hide(false);
            return;
        case FinishNext::Levels:
            leaveLevelToLevels(kFinishWindow);
            return;
    }
}

int GG_WINDOW_FINISH::onControlEvent(int id) {
    switch (id) {
        case kFinishNextId:
            next();
            return 1;
        case kFinishRestartId:
            // Restart is passed through a confirmation question, with restartFromFinish as what
            // follows it.
            askThen("Confirm_Restart_In_Finish", "Confirm_Restart_Level", &restartFromFinish);
            return 1;
        case kFinishBackId:
            stars.stop();
            leaveLevelToLevels(kFinishWindow);
            return 1;
        // Other ids return 0, leaving the event unhandled.
        default:
            return 0;
    }
}

}  // namespace game
