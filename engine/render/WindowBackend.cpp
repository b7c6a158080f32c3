/*
 * Opens a desktop window with an SDL renderer and turns SDL's events into input, pause, resize and
 * quit calls on the runtime. The constructor works in stages and returns early when video or the
 * window fails, and the factory at the end asks the result whether it started. Mouse and touch
 * positions are both converted to output pixels with the origin at the bottom left before they are
 * queued. The mouse is pointer 0, and fingers get small ids that are held from touch to lift.
 */
#include "engine/render/WindowBackend.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/input/Input.h"
#include "engine/render/WindowFit.h"

namespace Engine {

namespace {

// Letters, digits and function keys are mapped by offset, so KeyCode has to keep each of these
// runs consecutive and in SDL's order: SDLK_c is two past SDLK_a and becomes A + 2. Other keys are
// listed one by one, and an unlisted key becomes None.
KeyCode TranslateKey(SDL_Keycode k) {
    if (k >= SDLK_a && k <= SDLK_z)
        return static_cast<KeyCode>(static_cast<int>(KeyCode::A) + (k - SDLK_a));
    if (k >= SDLK_0 && k <= SDLK_9)
        return static_cast<KeyCode>(static_cast<int>(KeyCode::Alpha0) + (k - SDLK_0));
    if (k >= SDLK_F1 && k <= SDLK_F12)
        return static_cast<KeyCode>(static_cast<int>(KeyCode::F1) + (k - SDLK_F1));
    switch (k) {
    case SDLK_SPACE:
        return KeyCode::Space;
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
        return KeyCode::Return;
    case SDLK_ESCAPE:
        return KeyCode::Escape;
    case SDLK_BACKSPACE:
        return KeyCode::Backspace;
    case SDLK_TAB:
        return KeyCode::Tab;
    case SDLK_DELETE:
        return KeyCode::Delete;
    case SDLK_LEFT:
        return KeyCode::LeftArrow;
    case SDLK_RIGHT:
        return KeyCode::RightArrow;
    case SDLK_UP:
        return KeyCode::UpArrow;
    case SDLK_DOWN:
        return KeyCode::DownArrow;
    case SDLK_LSHIFT:
        return KeyCode::LeftShift;
    case SDLK_RSHIFT:
        return KeyCode::RightShift;
    case SDLK_LCTRL:
        return KeyCode::LeftControl;
    case SDLK_RCTRL:
        return KeyCode::RightControl;
    case SDLK_LALT:
        return KeyCode::LeftAlt;
    case SDLK_RALT:
        return KeyCode::RightAlt;
    default:
        return KeyCode::None;
    }
}

} // namespace

WindowBackend::WindowBackend(const BackendSettings& settings) : _video(nullptr) {
    if (!_video.Ok())
        return;
    EnsureImageCodecs();
    // Zero or negative settings are raised to one pixel.
    const glm::ivec2 requested{std::max(settings.Width, 1), std::max(settings.Height, 1)};
    // Within the desktop's usable area (without panels and docks), shrunk to fit and centred there.
    SDL_Rect area{};
    // When the usable area is unknown, the window opens centred at the requested size and the
    // second fit below is skipped too.
    const bool knowsArea = SDL_GetDisplayUsableBounds(0, &area) == 0 && area.w > 0 && area.h > 0;
    const DesktopRect usable{area.x, area.y, area.w, area.h};
    DesktopRect place =
        knowsArea ? FitWindow(requested, usable, {})
                  : DesktopRect{SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, requested.x, requested.y};
    Uint32 flags = SDL_WINDOW_HIDDEN | (settings.Resizable ? SDL_WINDOW_RESIZABLE : 0);
    _window = SDL_CreateWindow(settings.Title.c_str(), place.X, place.Y, place.Width, place.Height, flags);
    if (!_window) {
        Log::Error(std::string("window could not open: ") + SDL_GetError());
        return;
    }
    // On a small desktop the placed window can be smaller than MinimumSize. SDL enlarges a window
    // to its minimum, so the lower of the two values keeps it at the fitted size.
    SDL_SetWindowMinimumSize(_window, std::min(place.Width, MinimumSize.x),
                             std::min(place.Height, MinimumSize.y));
    SDL_ShowWindow(_window);
    // The window manager's frame is known once the window is shown; the window and its frame fit together.
    WindowFrame frame;
    // The first fit assumed no frame. A second one is needed only when the borders can be read and
    // at least one side is not zero, and the window is touched only if the result differs.
    if (knowsArea &&
        SDL_GetWindowBordersSize(_window, &frame.Top, &frame.Left, &frame.Bottom, &frame.Right) == 0 &&
        (frame.Top | frame.Left | frame.Bottom | frame.Right) != 0) {
        DesktopRect framed = FitWindow(requested, usable, frame);
        if (!(framed == place)) {
            SDL_SetWindowSize(_window, framed.Width, framed.Height);
            SDL_SetWindowPosition(_window, framed.X, framed.Y);
        }
    }
    // Presenting waits for the display's refresh where the renderer can; the game loop also sleeps until
    // each frame's deadline, so frames never come faster than the target rate either way.
    _renderer = SDL_CreateRenderer(_window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    // Each fallback asks for less: first without waiting for the refresh, then without hardware
    // acceleration.
    if (!_renderer)
        _renderer = SDL_CreateRenderer(_window, -1, SDL_RENDERER_ACCELERATED);
    if (!_renderer)
        _renderer = SDL_CreateRenderer(_window, -1, SDL_RENDERER_SOFTWARE);
    if (!_renderer)
        Log::Error(std::string("window renderer could not start: ") + SDL_GetError());
}

WindowBackend::~WindowBackend() {
    // The renderer belongs to the window and goes first. SDL's video is held by the member _video,
    // which is destroyed after this body, so both calls still find it running.
    if (_renderer)
        SDL_DestroyRenderer(_renderer);
    if (_window)
        SDL_DestroyWindow(_window);
}

// The size is in renderer pixels, which can differ from the window's own units; without a renderer
// it is 0 x 0.
glm::ivec2 WindowBackend::OutputSize() const {
    int w = 0, h = 0;
    if (_renderer)
        SDL_GetRendererOutputSize(_renderer, &w, &h);
    return {w, h};
}

// Scales window units to output pixels and flips y, since SDL counts from the top. In a 540 x 960
// window with a 1080 x 1920 output, (100, 60) becomes (200, 1920 - 120) = (200, 1800).
glm::vec2 WindowBackend::FromWindow(int x, int y) const {
    int ww = 1, wh = 1;
    SDL_GetWindowSize(_window, &ww, &wh);
    glm::ivec2 out = OutputSize();
    // The lower bound of 1 avoids dividing by zero for a window without extent.
    float sx = static_cast<float>(out.x) / static_cast<float>(std::max(ww, 1));
    float sy = static_cast<float>(out.y) / static_cast<float>(std::max(wh, 1));
    return {static_cast<float>(x) * sx, static_cast<float>(out.y) - static_cast<float>(y) * sy};
}

// Gives a finger the same pointer id for as long as it is down. Only a touch-down may allocate; -1
// means the finger is unknown or all ids are taken, and the caller then ignores the event. If
// fingers hold 0 and 1 and the first lifts, the next touch gets 0.
int WindowBackend::FingerPointer(SDL_FingerID finger, bool allocate) {
    auto it = _fingers.find(finger);
    if (it != _fingers.end())
        return it->second;
    if (!allocate)
        return -1;
    // The smallest id no finger holds; 0 is also the mouse's, which a touch screen does not use at once.
    for (int id = 0; id < InputSystem::MaxPointers; ++id) {
        bool used = std::any_of(_fingers.begin(), _fingers.end(), [id](auto& f) { return f.second == id; });
        if (!used) {
            _fingers[finger] = id;
            return id;
        }
    }
    return -1;
}

void WindowBackend::HandleEvent(const SDL_Event& e, Runtime& runtime) {
    auto& input = runtime.GetSystem<InputSystem>();
    switch (e.type) {
    case SDL_QUIT:
        runtime.App().Quit();
        break;
    case SDL_WINDOWEVENT:
        switch (e.window.event) {
        case SDL_WINDOWEVENT_CLOSE:
            runtime.App().Quit();
            break;
        case SDL_WINDOWEVENT_MINIMIZED:
            _minimised = true;
            runtime.SetPaused(true);
            break;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_SHOWN:
        case SDL_WINDOWEVENT_EXPOSED:
            // SDL may report the return from minimised in any of these three ways. The _minimised
            // flag lets only the first one resume the runtime, and keeps an ordinary expose event
            // from ending a pause that minimising did not cause.
            if (_minimised && !(SDL_GetWindowFlags(_window) & SDL_WINDOW_MINIMIZED)) {
                _minimised = false;
                runtime.SetPaused(false);
            }
            break;
        case SDL_WINDOWEVENT_SIZE_CHANGED: {
            // Read from the renderer, not from the event, whose numbers are in window units.
            glm::ivec2 size = OutputSize();
            runtime.App().SetScreenSize(size.x, size.y);
            break;
        }
        default:
            break;
        }
        break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        // SDL also sends touches as mouse events marked with this id; taking them here would
        // report each touch twice.
        if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT)
            break;
        input.QueuePointer(e.type == SDL_MOUSEBUTTONDOWN ? PointerPhase::Down : PointerPhase::Up, 0,
                           FromWindow(e.button.x, e.button.y));
        break;
    case SDL_MOUSEMOTION:
        if (e.motion.which == SDL_TOUCH_MOUSEID)
            break;
        // With the left button held, motion is a drag of pointer 0; otherwise it only updates the
        // hover position.
        if (e.motion.state & SDL_BUTTON_LMASK)
            input.QueuePointer(PointerPhase::Move, 0, FromWindow(e.motion.x, e.motion.y));
        else
            input.QueueMousePosition(FromWindow(e.motion.x, e.motion.y));
        break;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
        int id = FingerPointer(e.tfinger.fingerId, e.type == SDL_FINGERDOWN);
        if (id < 0)
            break;
        glm::ivec2 out = OutputSize();
        // Finger coordinates run from 0 to 1 from the top left, so (0.25, 0.25) on a 1080 x 1920
        // output becomes (270, 1440).
        glm::vec2 p{e.tfinger.x * static_cast<float>(out.x),
                    (1.0f - e.tfinger.y) * static_cast<float>(out.y)};
        PointerPhase phase = e.type == SDL_FINGERDOWN ? PointerPhase::Down
                             : e.type == SDL_FINGERUP ? PointerPhase::Up
                                                      : PointerPhase::Move;
        input.QueuePointer(phase, id, p);
        // Frees the id for the next touch; ids that stayed held would run out after MaxPointers
        // fingers.
        if (e.type == SDL_FINGERUP)
            _fingers.erase(e.tfinger.fingerId);
        break;
    }
    case SDL_KEYDOWN:
    case SDL_KEYUP:
        // Auto-repeat is dropped, so a held key queues a single press until its release.
        if (e.key.repeat)
            break;
        input.QueueKey(TranslateKey(e.key.keysym.sym), e.type == SDL_KEYDOWN);
        break;
    case SDL_TEXTINPUT:
        // Typed text comes from SDL's text events and not from key codes, so it follows the
        // keyboard layout and input method.
        input.QueueText(e.text.text);
        break;
    default:
        break;
    }
}

void WindowBackend::PumpEvents(Runtime& runtime) {
    SDL_Event e;
    // Empties the whole queue on each call, and events are handled in the order SDL delivers them.
    // SDL expects polling on the thread that started video.
    while (SDL_PollEvent(&e))
        HandleEvent(e, runtime);
}

std::unique_ptr<RenderBackend> CreateWindowBackend(const BackendSettings& settings) {
    return StartBackend<WindowBackend>(settings);
}

} // namespace Engine
