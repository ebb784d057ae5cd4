// In a browser: the page's element the program runs in is the window's screen, and the
// program brings its fonts and opens its controls to a screen reader from the start.
#include "window/platform.h"

#include <string>

#include <emscripten/val.h>

#include <QAccessible>
#include <QEvent>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QMetaObject>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QScroller>
#include <QStringList>
#include <QWidget>

#include "window/placement.h"

namespace tovrane {

namespace {

using emscripten::val;

// Where Qt keeps the window's elements in the page: in the shadow tree of the element it
// makes inside the program's, away from the page's own styles and ids.
val QtElements() {
    const val document = val::global("document");
    const val host = document.call<val>("getElementById", std::string("qt-shadow-container"));
    if (host.isNull() || host["shadowRoot"].isNull())
        return document;
    return host["shadowRoot"];
}

// The id of a control's element in the page's accessibility tree, as Qt makes it: the object
// names from the window down to the control, joined by dots, a class name standing in for an
// object without one.
QString ElementId(QAccessibleInterface* accessible) {
    QStringList names;
    for (; accessible != nullptr; accessible = accessible->parent()) {
        if (const QObject* object = accessible->object()) {
            names.prepend(object->objectName().isEmpty()
                              ? QString::fromLatin1(object->metaObject()->className())
                              : object->objectName());
        }
    }
    return names.join(QLatin1Char('.'));
}

// Gives a control's element the control's spoken name, where Qt's tree leaves a field
// unnamed (it names buttons only).
void Label(QAccessibleInterface* accessible) {
    if (accessible == nullptr || !accessible->isValid())
        return;
    const QString name = accessible->text(QAccessible::Name);
    if (name.isEmpty())
        return;
    val element = QtElements().call<val>("getElementById", ElementId(accessible).toStdString());
    if (element.isNull())
        return;
    element.call<void>("setAttribute", std::string("aria-label"), name.toStdString());
}

// Puts each control's element where the control is drawn now, as Qt does only when the
// element is made: the content scrolls, and a screen reader that lets a finger explore the
// screen finds each control where it shows.
void PlaceElements(QWidget& window) {
    const val elements = QtElements();
    for (QWidget* control : window.findChildren<QWidget*>()) {
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(control);
        if (accessible == nullptr)
            continue;
        val element = elements.call<val>("getElementById", ElementId(accessible).toStdString());
        if (element.isNull())
            continue;
        const QPoint at = control->mapTo(&window, QPoint(0, 0));
        val style = element["style"];
        style.set("left", std::to_string(at.x()) + "px");
        style.set("top", std::to_string(at.y()) + "px");
        style.set("width", std::to_string(control->width()) + "px");
        style.set("height", std::to_string(control->height()) + "px");
    }
}

void LabelAll(QAccessibleInterface* accessible) {
    Label(accessible);
    for (int i = 0; i < accessible->childCount(); ++i) {
        if (QAccessibleInterface* child = accessible->child(i))
            LabelAll(child);
    }
}

// Every change a control tells the screen reader goes first to Qt's own handling, which
// makes and updates the control's element, then to the label of the element.
void Relay(QAccessibleEvent* event) {
    QAccessible::installUpdateHandler(nullptr);
    QAccessible::updateAccessibility(event);
    QAccessible::installUpdateHandler(Relay);
    if (event->type() == QAccessible::NameChanged || event->type() == QAccessible::ObjectShow ||
        event->type() == QAccessible::Focus)
        Label(event->accessibleInterface());
}

// Places the elements again once the content has moved, at most once per pass of the event
// loop however many moves come together.
class TElementPlacer final : public QObject {
  public:
    explicit TElementPlacer(QWidget& window) : QObject(&window), window_(window) {}

    void Moved() {
        if (pending_)
            return;
        pending_ = true;
        QMetaObject::invokeMethod(
            this,
            [this] {
                pending_ = false;
                PlaceElements(window_);
            },
            Qt::QueuedConnection);
    }

  protected:
    // The window made larger or smaller moves the content too.
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == &window_ && event->type() == QEvent::Resize)
            Moved();
        return false;
    }

  private:
    QWidget& window_;
    bool pending_ = false;
};

// Qt offers its tree of elements behind a button a player must find and press first ("Enable
// Screen Reader"); the window presses it as soon as it is shown, so that the controls are
// there for a screen reader from the start, and names them.
class TOpenToScreenReaders final : public QObject {
  public:
    TOpenToScreenReaders(QWidget& window, QScrollArea& scroller)
        : QObject(&window), window_(window), scroller_(scroller) {
        window_.installEventFilter(this);
    }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == &window_ && event->type() == QEvent::Show) {
            window_.removeEventFilter(this);
            // Once Qt has made the window's element in the page, with the button in it.
            QMetaObject::invokeMethod(this, [this] { Open(); }, Qt::QueuedConnection);
        }
        return false;
    }

  private:
    void Open() {
        const val buttons = QtElements().call<val>(
            "querySelectorAll", std::string("button.hidden-visually-read-by-screen-reader"));
        const int count = buttons["length"].as<int>();
        for (int i = 0; i < count; ++i)
            buttons[i].call<void>("click");
        QAccessible::installUpdateHandler(Relay);
        if (!QAccessible::isActive())
            QAccessible::setActive(true);
        if (QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(&window_))
            LabelAll(accessible);
        auto* placer = new TElementPlacer(window_);
        for (const QScrollBar* bar : {scroller_.horizontalScrollBar(), scroller_.verticalScrollBar()})
            connect(bar, &QScrollBar::valueChanged, placer, &TElementPlacer::Moved);
        window_.installEventFilter(placer);
        placer->Moved();
        deleteLater();
    }

    QWidget& window_;
    QScrollArea& scroller_;
};

} // namespace

void BringFonts() {
    for (const char* face : {":/fonts/LiberationSans-Regular.ttf", ":/fonts/LiberationSans-Bold.ttf",
                             ":/fonts/LiberationSans-Italic.ttf"})
        QFontDatabase::addApplicationFont(QString::fromLatin1(face));
}

void FitToPlatform(QWidget& window, QScrollArea& scroller) {
    // A finger drags the content as it does a page; a tap still presses what it is on.
    QScroller::grabGesture(scroller.viewport(), QScroller::TouchGesture);

    // The page's element may grow or shrink (a phone turned, a browser window resized): the
    // window follows, as large as the sheet wants and the element holds.
    const QSize wanted = window.size();
    const auto fit = [&window, wanted] {
        const QScreen* screen = window.screen();
        if (screen == nullptr)
            return;
        window.setGeometry(CentredInside(QRectF(screen->availableGeometry()), QMarginsF(),
                                         wanted, 1 / window.devicePixelRatioF()));
    };
    if (QScreen* screen = QGuiApplication::primaryScreen())
        QObject::connect(screen, &QScreen::availableGeometryChanged, &window, fit);

    new TOpenToScreenReaders(window, scroller);
}

} // namespace tovrane
