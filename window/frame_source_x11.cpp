// Where Qt has xcb: on X11 the frame the window manager will draw, asked for as soon as the
// window exists (_NET_REQUEST_FRAME_EXTENTS) and read from the window's _NET_FRAME_EXTENTS;
// on Qt's other platforms (Wayland, offscreen), what Qt reports for the window's handle.
#include "window/frame_source.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <utility>

#include <QAbstractNativeEventFilter>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QPointer>
#include <QWidget>

#include <xcb/xcb.h>

namespace tovrane {

namespace {

// Requests the frame early and lets the caller either read the answer or be called when it
// arrives. AskFrame picks the X11 source only when Qt has an xcb connection. Its constructor
// resolves two atoms and sends the request, Frame reads the property afresh on each call, and
// WatchOnce filters the application's native events until the property is set. Both Intern calls
// go out before either Reply waits, so the second name need not wait for the first answer. The
// widget and the connection are held by reference and must outlive the source.
xcb_intern_atom_cookie_t Intern(xcb_connection_t& connection, const char* name) {
    return xcb_intern_atom(&connection, 0, static_cast<std::uint16_t>(std::strlen(name)), name);
}

// Blocks until the server answers. A failed request gives XCB_ATOM_NONE, which the constructor and
// Frame test for; the reply is xcb's allocation and is freed here.
xcb_atom_t Reply(xcb_connection_t& connection, xcb_intern_atom_cookie_t cookie) {
    xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(&connection, cookie, nullptr);
    if (reply == nullptr)
        return XCB_ATOM_NONE;
    const xcb_atom_t atom = reply->atom;
    std::free(reply);
    return atom;
}

class TX11Frame final : public TFrameSource, public QAbstractNativeEventFilter {
  public:
    TX11Frame(QWidget& window, xcb_connection_t& connection);
    ~TX11Frame() override;
    TX11Frame(const TX11Frame&) = delete;
    TX11Frame& operator=(const TX11Frame&) = delete;

    std::optional<QMarginsF> Frame() const override;
    void WatchOnce(QWidget& context, std::function<void()> known) override;

    bool nativeEventFilter(const QByteArray& type, void* message, qintptr* result) override;

  private:
    void StopWatching();

    QWidget& widget_;
    xcb_connection_t& connection_;
    std::uint32_t window_;
    std::uint32_t extents_ = 0; // the atom _NET_FRAME_EXTENTS, or none
    bool watching_ = false;
    // Becomes null if the widget is destroyed while the watch is on, and the callback is then
    // dropped.
    QPointer<QWidget> context_;
    std::function<void()> known_;
};

// winId() creates the native window if there is none yet, so the request has an id to name before
// the first show.
TX11Frame::TX11Frame(QWidget& window, xcb_connection_t& connection)
    : widget_(window), connection_(connection), window_(static_cast<xcb_window_t>(window.winId())) {
    const auto ask = Intern(connection_, "_NET_REQUEST_FRAME_EXTENTS");
    const auto extents = Intern(connection_, "_NET_FRAME_EXTENTS");
    const xcb_atom_t request = Reply(connection_, ask);
    extents_ = Reply(connection_, extents);
    const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(&connection_)).data;
    if (request == XCB_ATOM_NONE || extents_ == XCB_ATOM_NONE || screen == nullptr)
        return;
    xcb_client_message_event_t message{};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = window_;
    message.type = request;
    // Sent to the root window with the substructure masks, because that is where a window manager
    // listens; message.window says which window is meant.
    xcb_send_event(&connection_, 0, screen->root,
                   XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                   reinterpret_cast<const char*>(&message));
    // xcb buffers its output, so without this the request could sit unsent.
    xcb_flush(&connection_);
}

TX11Frame::~TX11Frame() {
    StopWatching();
}

std::optional<QMarginsF> TX11Frame::Frame() const {
    if (extents_ == XCB_ATOM_NONE)
        return std::nullopt;
    xcb_get_property_reply_t* reply = xcb_get_property_reply(
        &connection_, xcb_get_property(&connection_, 0, window_, extents_, XCB_ATOM_CARDINAL, 0, 4),
        nullptr);
    if (reply == nullptr)
        return std::nullopt;
    std::optional<QMarginsF> frame;
    // Four 32-bit values make 16 bytes. A property not yet set has neither this type nor this
    // length, and leaves the frame empty.
    if (reply->format == 32 && reply->type == XCB_ATOM_CARDINAL &&
        xcb_get_property_value_length(reply) == 16) {
        // QMarginsF takes left, top, right, bottom, hence the indexes 0, 2, 1, 3: values 4, 4, 30,
        // 4 at a ratio of 2 give left 2, top 15, right 2, bottom 2.
        const auto* side = static_cast<const std::uint32_t*>(xcb_get_property_value(reply));
        // Left, right, top, bottom, in device pixels.
        frame = QMarginsF(side[0], side[2], side[1], side[3]) / widget_.devicePixelRatioF();
    }
    std::free(reply);
    return frame;
}

void TX11Frame::WatchOnce(QWidget& context, std::function<void()> known) {
    known_ = std::move(known);
    context_ = &context;
    // A second call while watching replaces the callback and context without installing the filter
    // again.
    if (!watching_)
        QCoreApplication::instance()->installNativeEventFilter(this);
    watching_ = true;
}

bool TX11Frame::nativeEventFilter(const QByteArray& type, void* message, qintptr*) {
    if (type != "xcb_generic_event_t")
        return false;
    const auto* event = static_cast<const xcb_generic_event_t*>(message);
    // The top bit only marks an event sent by another client, so it is masked off before
    // comparing.
    if ((event->response_type & 0x7f) != XCB_PROPERTY_NOTIFY)
        return false;
    const auto* change = static_cast<const xcb_property_notify_event_t*>(message);
    if (change->window != window_ || change->atom != extents_ ||
        change->state != XCB_PROPERTY_NEW_VALUE)
        return false;
    // Ends the watch before queuing the callback, so a further change cannot call it twice.
    StopWatching();
    // Qt has yet to see the event; the window is placed after it has.
    if (context_ != nullptr && known_)
        QMetaObject::invokeMethod(context_, std::move(known_), Qt::QueuedConnection);
    return false;
}

void TX11Frame::StopWatching() {
    if (watching_)
        QCoreApplication::instance()->removeNativeEventFilter(this);
    watching_ = false;
}

} // namespace

std::unique_ptr<TFrameSource> AskFrame(QWidget& window) {
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (x11 == nullptr || x11->connection() == nullptr)
        return HandleFrame(window);
    return std::make_unique<TX11Frame>(window, *x11->connection());
}

} // namespace tovrane
