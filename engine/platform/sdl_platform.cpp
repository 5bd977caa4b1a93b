// The SDL2 platform: window, events, cursor, clock and the GL context.
#include "engine/platform/sdl_platform.h"

#include <SDL.h>
#include <SDL_opengl.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "engine/platform/sdl_key_table.h"
#include "engine/runtime/key_codes.h"
#include "engine/runtime/utf.h"

namespace TAV::platform {

namespace {

// The renderer's shaders need a 3.3 core context. These values are requested before the window
// exists and checked again once a context is current.
constexpr int kGLMajorVersion = 3;
constexpr int kGLMinorVersion = 3;
// Bits of depth buffer requested along with the context.
constexpr int kGLDepthBits = 24;

// SDL_GetError holds the reason for the last failed SDL call, so this must run right after the
// call that failed.
void logSdlFailure(const char* operation) {
    std::fprintf(stderr, "SDL: %s failed: %s\n", operation, SDL_GetError());
}

// Without a display SDL quietly falls back to a driver that shows nothing; a
// game started that way would run unseen until killed. Tools and tests that
// want such a driver ask for it through SDL_VIDEODRIVER.
bool fellBackToInvisibleDriver() {
    // An explicitly requested driver is accepted as asked, even one that shows nothing.
    const char* requested = std::getenv("SDL_VIDEODRIVER");
    if (requested != nullptr && *requested != '\0') {
        return false;
    }
    const char* driver = SDL_GetCurrentVideoDriver();
    // Only these two drivers count as invisible. Any other driver, or none reported, lets the game
    // go on.
    return driver != nullptr && (std::strcmp(driver, "offscreen") == 0 || std::strcmp(driver, "dummy") == 0);
}

// These attributes only affect contexts made after they are set, so createWindow calls this before
// SDL_CreateWindow.
void requestCoreContext() {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, kGLMajorVersion);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, kGLMinorVersion);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, kGLDepthBits);
}

// SDL may hand out a compatibility or older context when the driver cannot
// honour the request; the renderer's shaders need 3.3 core.
bool currentContextIsCore33() {
    using GetIntegerv = void (*)(GLenum, GLint*);
    // glGetIntegerv is fetched through SDL because no GL loader is set up here. A context must be
    // current for it to answer.
    const auto getIntegerv = reinterpret_cast<GetIntegerv>(SDL_GL_GetProcAddress("glGetIntegerv"));
    if (getIntegerv == nullptr) {
        return false;
    }
    GLint major = 0;
    GLint minor = 0;
    GLint profile = 0;
    getIntegerv(GL_MAJOR_VERSION, &major);
    getIntegerv(GL_MINOR_VERSION, &minor);
    getIntegerv(GL_CONTEXT_PROFILE_MASK, &profile);
    // For example, 4.1 and 3.3 pass and 3.2 fails. The core bit must also be set in the profile
    // mask.
    const bool recentEnough = major > kGLMajorVersion || (major == kGLMajorVersion && minor >= kGLMinorVersion);
    return recentEnough && (profile & GL_CONTEXT_CORE_PROFILE_BIT) != 0;
}

// The text event SDL queues right behind a key-down holds what that key typed.
std::u16string takeTextOfKeyDown() {
    SDL_Event next;
    // Only the very next event is peeked at. If it is not text input, the key typed nothing and
    // the queue is left untouched.
    if (SDL_PeepEvents(&next, 1, SDL_PEEKEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT) != 1 || next.type != SDL_TEXTINPUT) {
        return {};
    }
    // The text event is taken out of the queue so it reaches the engine once, inside the key-down,
    // and not again as a separate text event.
    SDL_PeepEvents(&next, 1, SDL_GETEVENT, SDL_TEXTINPUT, SDL_TEXTINPUT);
    return utf8ToUtf16(next.text.text);
}

void placeWindowed(SDL_Window* window, const WindowMode& mode) {
    // A saved placement sets both size and position: {100, 50, 900, 650} gives an 800 by 600
    // window at (100, 50). Without one, the window gets the mode's size, centred.
    if (mode.placement) {
        const Rect& area = *mode.placement;
        SDL_SetWindowSize(window, area.right - area.left, area.bottom - area.top);
        SDL_SetWindowPosition(window, area.left, area.top);
        return;
    }
    SDL_SetWindowSize(window, mode.width, mode.height);
    SDL_SetWindowPosition(window, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED);
}

}  // namespace

// When video fails to start, or only an invisible driver is found, videoReady_ stays false. Every
// window call later then returns early or reports nothing.
SdlPlatform::SdlPlatform() {
    // Closing the window is a request the game answers; SDL must not turn it
    // into a quit of its own.
    SDL_SetHint(SDL_HINT_QUIT_ON_LAST_WINDOW_CLOSE, "0");
    videoReady_ = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
    if (!videoReady_) {
        logSdlFailure("starting video");
        return;
    }
    if (fellBackToInvisibleDriver()) {
        // unavailableReason_ keeps the cause for the caller. The subsystem is shut down here and
        // videoReady_ cleared, so the destructor does not quit it a second time.
        unavailableReason_ = "no display: set DISPLAY, or run under xvfb-run";
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        videoReady_ = false;
    }
}

// The context goes before the window it was made for, and the video subsystem goes last, after
// both.
SdlPlatform::~SdlPlatform() {
    if (glContext_ != nullptr) {
        SDL_GL_DeleteContext(glContext_);
    }
    if (window_ != nullptr) {
        SDL_DestroyWindow(window_);
    }
    if (videoReady_) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
}

bool SdlPlatform::createWindow(const std::string& titleUtf8, const WindowMode& mode) {
    if (!videoReady_) {
        return false;
    }
    // A second call keeps the existing window and only sets its title and mode.
    if (window_ == nullptr) {
        requestCoreContext();
        // Created hidden so it does not appear at a default spot. applyWindowMode places it and
        // then shows it.
        constexpr Uint32 kHiddenUntilPlaced = SDL_WINDOW_HIDDEN;
        // The player may resize and maximise it; on a high-density screen the
        // picture is drawn at the window's own pixel size, not stretched.
        constexpr Uint32 kScalable = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
        window_ = SDL_CreateWindow(titleUtf8.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, mode.width,
                                   mode.height, SDL_WINDOW_OPENGL | kHiddenUntilPlaced | kScalable);
        // windowHasGL_ records whether the window can take a GL context; createGLContext and
        // drawableSize depend on it.
        windowHasGL_ = window_ != nullptr;
        if (window_ == nullptr) {
            // Without GL the game still runs (and says so when the renderer fails).
            logSdlFailure("creating an OpenGL window");
            // The fallback drops both the OpenGL and the high-density flags.
            window_ = SDL_CreateWindow(titleUtf8.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, mode.width,
                                       mode.height, kHiddenUntilPlaced | SDL_WINDOW_RESIZABLE);
        }
        if (window_ == nullptr) {
            logSdlFailure("creating the window");
            return false;
        }
        // The player cannot shrink the window below half the requested size: a 1024 by 768 mode
        // allows no less than 512 by 384.
        SDL_SetWindowMinimumSize(window_, mode.width / 2, mode.height / 2);
    }
    SDL_SetWindowTitle(window_, titleUtf8.c_str());
    applyWindowMode(mode);
    // Text input must be on for SDL to queue the text events that key-downs and Text events carry.
    SDL_StartTextInput();
    return true;
}

void SdlPlatform::applyWindowMode(const WindowMode& mode) {
    if (window_ == nullptr) {
        return;
    }
    // While fullscreen_ is set, windowPlacement reports nothing, so no placement is ever reported
    // for a fullscreen window.
    fullscreen_ = mode.fullscreen;
    if (mode.fullscreen) {
        // Fullscreen is a borderless, always-on-top window the size of display 0's desktop, placed
        // at (0, 0), not a change of video mode.
        const TS_POINT desktop = desktopSize();
        SDL_SetWindowBordered(window_, SDL_FALSE);
        SDL_SetWindowSize(window_, desktop.x, desktop.y);
        SDL_SetWindowPosition(window_, 0, 0);
        SDL_SetWindowAlwaysOnTop(window_, SDL_TRUE);
    } else {
        // Always-on-top is lifted before the border returns, then the windowed placement applies.
        SDL_SetWindowAlwaysOnTop(window_, SDL_FALSE);
        SDL_SetWindowBordered(window_, SDL_TRUE);
        placeWindowed(window_, mode);
    }
    // Every mode change shows and raises the window, which also ends the hidden state set in
    // createWindow.
    SDL_ShowWindow(window_);
    SDL_RaiseWindow(window_);
}

void SdlPlatform::setWindowTitle(const std::string& titleUtf8) {
    if (window_ != nullptr) {
        SDL_SetWindowTitle(window_, titleUtf8.c_str());
    }
}

// The size is in screen coordinates, which on a high-density display can be smaller than
// drawableSize.
TS_POINT SdlPlatform::clientSize() const {
    TS_POINT size;
    if (window_ != nullptr) {
        SDL_GetWindowSize(window_, &size.x, &size.y);
    }
    return size;
}

std::optional<Rect> SdlPlatform::windowPlacement() const {
    // Nothing is reported without a window or while fullscreen.
    if (window_ == nullptr || fullscreen_) {
        return std::nullopt;
    }
    int left = 0;
    int top = 0;
    const TS_POINT size = clientSize();
    SDL_GetWindowPosition(window_, &left, &top);
    // Right and bottom are the position plus the size, the same edge form that placeWindowed reads
    // back.
    return Rect{left, top, left + size.x, top + size.y};
}

std::vector<Rect> SdlPlatform::displayBounds() const {
    std::vector<Rect> displays;
    // There are no displays without video. A display whose bounds SDL cannot read is skipped, so
    // indexes in the result may not match SDL's.
    const int count = videoReady_ ? SDL_GetNumVideoDisplays() : 0;
    for (int index = 0; index < count; ++index) {
        SDL_Rect bounds;
        if (SDL_GetDisplayBounds(index, &bounds) == 0) {
            displays.push_back({bounds.x, bounds.y, bounds.x + bounds.w, bounds.y + bounds.h});
        }
    }
    return displays;
}

TS_POINT SdlPlatform::desktopSize() const {
    SDL_DisplayMode desktop;
    // Only display 0 is asked. {0, 0} means video is down or SDL could not report a mode.
    if (!videoReady_ || SDL_GetDesktopDisplayMode(0, &desktop) != 0) {
        return {0, 0};
    }
    return {desktop.w, desktop.h};
}

void SdlPlatform::showMessageBox(const std::string& caption, const std::string& text) {
    // When SDL cannot show the box, the caption and text still reach stderr.
    if (SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_INFORMATION, caption.c_str(), text.c_str(), window_) != 0) {
        logSdlFailure("showing a message box");
        std::fprintf(stderr, "%s: %s\n", caption.c_str(), text.c_str());
    }
}

void SdlPlatform::showCursor(bool visible) {
    // Without video the call is ignored and the cursor state does not change.
    if (videoReady_) {
        SDL_ShowCursor(visible ? SDL_ENABLE : SDL_DISABLE);
    }
}

void SdlPlatform::confineCursor(const std::optional<Rect>& area) {
    if (window_ == nullptr) {
        return;
    }
    // No area lifts the confinement. A rectangle is converted from edges into SDL's position,
    // width and height.
    if (!area) {
        SDL_SetWindowMouseRect(window_, nullptr);
        return;
    }
    const SDL_Rect rectangle{area->left, area->top, area->right - area->left, area->bottom - area->top};
    if (SDL_SetWindowMouseRect(window_, &rectangle) != 0) {
        logSdlFailure("confining the cursor");
    }
}

bool SdlPlatform::pollEvent(Event& event) {
    if (!videoReady_) {
        return false;
    }
    SDL_Event source;
    // SDL events that translate into nothing are dropped and polling goes on. So one call returns
    // at most one engine event, and false only once SDL's queue is empty.
    while (SDL_PollEvent(&source) != 0) {
        if (translate(source, event)) {
            return true;
        }
    }
    return false;
}

bool SdlPlatform::waitEvent(uint32_t milliseconds) {
    if (!videoReady_) {
        // Without video the wait still lasts the full timeout, so a caller's frame pacing holds.
        SDL_Delay(milliseconds);
        return false;
    }
    // A null event pointer leaves whatever arrived in the queue for the next pollEvent. Nonzero
    // means something is waiting; zero means a timeout or an error.
    return SDL_WaitEventTimeout(nullptr, static_cast<int>(milliseconds)) != 0;
}

bool SdlPlatform::translate(const SDL_Event& source, Event& event) {
    // Cleared first so no field of an earlier event survives into one that sets fewer fields.
    event = Event{};
    switch (source.type) {
        case SDL_KEYDOWN:
            return translateKeyDown(source, event);
        case SDL_KEYUP:
            event.type = Event::Type::KeyUp;
            event.key = engineKeyFromScancode(source.key.keysym.scancode);
            // Key-ups for keys the engine has no code for are dropped.
            return event.key != 0;
        case SDL_TEXTINPUT:
            event.type = Event::Type::Text;
            event.text = utf8ToUtf16(source.text.text);
            // Text events with no characters are dropped.
            return !event.text.empty();
        case SDL_MOUSEMOTION:
            event.type = Event::Type::MouseMove;
            event.position = {source.motion.x, source.motion.y};
            return true;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            event.type = source.type == SDL_MOUSEBUTTONDOWN ? Event::Type::ButtonDown : Event::Type::ButtonUp;
            event.key = engineKeyFromMouseButton(source.button.button);
            event.position = {source.button.x, source.button.y};
            // Buttons other than left, right and middle map to 0 and are dropped.
            return event.key != 0;
        case SDL_WINDOWEVENT:
            switch (source.window.event) {
                case SDL_WINDOWEVENT_FOCUS_GAINED:
                    event.type = Event::Type::Activate;
                    return true;
                case SDL_WINDOWEVENT_FOCUS_LOST:
                    event.type = Event::Type::Deactivate;
                    return true;
                case SDL_WINDOWEVENT_CLOSE:
                    event.type = Event::Type::CloseRequest;
                    return true;
                // These all mean the window's content must be drawn again, so they share the
                // Expose event.
                case SDL_WINDOWEVENT_SHOWN:
                case SDL_WINDOWEVENT_EXPOSED:
                case SDL_WINDOWEVENT_SIZE_CHANGED:
                case SDL_WINDOWEVENT_RESTORED:
                case SDL_WINDOWEVENT_MAXIMIZED:
                    event.type = Event::Type::Expose;
                    return true;
                // Other window events, such as moves or minimising, reach the engine as nothing.
                default:
                    return false;
            }
        case SDL_QUIT:
            // A termination signal: the game decides, as for the close button.
            event.type = Event::Type::CloseRequest;
            return true;
        default:
            return false;
    }
}

// A key the engine has no code for may still type something (punctuation,
// accented letters): that text travels on as a text event.
bool SdlPlatform::translateKeyDown(const SDL_Event& source, Event& event) {
    // The key code comes from the physical key; what it typed comes from the text event queued
    // behind it.
    event.key = engineKeyFromScancode(source.key.keysym.scancode);
    // Alt+Enter is the desktop's other fullscreen key: it reaches the engine as F11.
    if (event.key == kKeyEnter && (source.key.keysym.mod & KMOD_ALT) != 0) {
        event.key = kKeyF11;
    }
    // The text is taken for known keys too, so it is not delivered again as a separate event.
    event.text = takeTextOfKeyDown();
    if (event.key != 0) {
        event.type = Event::Type::KeyDown;
        return true;
    }
    // An unknown key that typed something becomes a Text event; one that typed nothing is dropped.
    event.type = Event::Type::Text;
    return !event.text.empty();
}

uint32_t SdlPlatform::ticks() {
    // Milliseconds since SDL started, wrapping at 32 bits after about 49 days.
    return SDL_GetTicks();
}

void SdlPlatform::sleep(uint32_t milliseconds) {
    SDL_Delay(milliseconds);
}

int64_t SdlPlatform::wallClock() {
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    // Whole seconds since the Unix epoch.
    return std::chrono::duration_cast<std::chrono::seconds>(now).count();
}

bool SdlPlatform::createGLContext() {
    // Only a window created with the OpenGL flag can take a context.
    if (!windowHasGL_) {
        return false;
    }
    // An existing context is reused and simply made current again.
    if (glContext_ == nullptr) {
        glContext_ = SDL_GL_CreateContext(window_);
        if (glContext_ == nullptr) {
            logSdlFailure("creating an OpenGL 3.3 core context");
            return false;
        }
    }
    if (SDL_GL_MakeCurrent(window_, glContext_) != 0) {
        logSdlFailure("making the OpenGL context current");
        return false;
    }
    if (!currentContextIsCore33()) {
        std::fprintf(stderr, "OpenGL: the context is not 3.3 core\n");
        // A context that is not 3.3 core is deleted and the pointer cleared, so a later call
        // starts over with a new one.
        SDL_GL_DeleteContext(glContext_);
        glContext_ = nullptr;
        return false;
    }
    // Some displays (Xvfb) offer no vsync; frame pacing sleeps anyway.
    SDL_GL_SetSwapInterval(1);
    return true;
}

// The size is in pixels. With high-density support the GL drawable may be larger than the window;
// without GL, the window size is used instead.
TS_POINT SdlPlatform::drawableSize() const {
    if (window_ == nullptr) {
        return {0, 0};
    }
    TS_POINT size;
    if (windowHasGL_) {
        SDL_GL_GetDrawableSize(window_, &size.x, &size.y);
    } else {
        SDL_GetWindowSize(window_, &size.x, &size.y);
    }
    return size;
}

void SdlPlatform::swapBuffers() {
    // Without a context there is nothing to present, so the call does nothing.
    if (glContext_ != nullptr) {
        SDL_GL_SwapWindow(window_);
    }
}

TS_POINT SdlPlatform::windowSize() const {
    // Screen-coordinate size, the same as clientSize reports.
    TS_POINT size;
    if (window_ != nullptr) {
        SDL_GetWindowSize(window_, &size.x, &size.y);
    }
    return size;
}

std::unique_ptr<Platform> createSdlPlatform() {
    // The platform may come back without video; its window calls then fail, and this factory still
    // returns it.
    return std::make_unique<SdlPlatform>();
}

}  // namespace TAV::platform
