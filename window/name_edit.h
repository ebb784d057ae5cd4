#pragma once

// A name the player can retype, kept to its limit.

#include <QLineEdit>
#include <QString>

namespace tovrane {

// A name the player can retype, drawn flat in the window's face colour so that it reads
// as a label. The player may type at most `limit` characters, yet a name may start
// longer than that ("The Enemy" against 7): such a name keeps its whole text, can lose
// characters, and takes no more until it is shorter than the limit.
//
// The rule is the platform edit box's (KeptOfIncoming, layout/rules.h), and holds for every
// way text gets in (typing, an
// input method, pasting, the middle-click paste, dropping, undo and redo, and text set or
// inserted through accessibility): text put in place of the selection is cut to at most
// `limit - (length - selected length)` characters, and to none when that is below zero;
// the selection is still replaced, and deleting is always allowed. Text set whole from
// outside counts as select-all and put in its place.
//
// QLineEdit's own maximum cuts whole texts, not what comes in, so it is left unlimited and
// the rule is applied by a validator, which Qt runs on every change before it shows it.
class TNameEdit final : public QLineEdit {
    Q_OBJECT

  public:
    TNameEdit(const QString& name, int limit, QWidget* parent);

    // Sets the name from the program, whatever its length.
    void SetName(const QString& name);

  protected:
    bool event(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

  private:
    class Rule;

    // The text as it stands before a change, with the place a typed text would go.
    struct Before {
        QString text;
        qsizetype start = 0; // the selection, or the cursor when nothing is selected
        qsizetype end = 0;
    };

    // A style may pad an edit box's text inside its frame (Adwaita does, by 8 px each side);
    // a name has no frame and its text starts at its left edge, as a label's does.
    void KeepTextAtTheEdges();
    void Remember();
    // `after` with what came in cut by the rule; the cursor goes after what was kept.
    QString Ruled(const QString& after, int& cursor) const;

    int limit_;
    Before before_;
    bool from_program_ = false;
    int in_event_ = 0; // inside one of this edit's own events: the player's doing
};

} // namespace tovrane
