#pragma once

#include <functional>
#include <memory>
#include <utility>

// Holds the one instance of a top-level window that is made on first use ("loaded") and
// can be unloaded again, also from inside one of its own event handlers.
template <typename Window>
class WindowSlot
{
public:
    using Factory = std::function<std::unique_ptr<Window>()>;

    explicit WindowSlot(Factory factory)
        : m_factory(std::move(factory))
    {
    }
    WindowSlot(const WindowSlot &) = delete;
    WindowSlot &operator=(const WindowSlot &) = delete;

    bool isLoaded() const { return m_window != nullptr; }
    // The loaded window, or none.
    Window *get() const { return m_window.get(); }

    // Makes the window from its design, hidden; nothing when it is loaded already.
    Window &load()
    {
        if (!m_window)
            m_window = m_factory();
        return *m_window;
    }

    // A window that is not loaded is loaded first, and stays hidden.
    void hide() { load().hide(); }

    // The window leaves the screen and the slot forgets it at once, so the next load
    // makes a new one. It is freed only when control is back in the event loop: the
    // handler that unloads its own window runs on with every object intact.
    void unload()
    {
        if (!m_window)
            return;
        Window *window = m_window.release();
        window->hide();
        window->deleteLater();
    }

private:
    Factory m_factory;
    std::unique_ptr<Window> m_window;
};
