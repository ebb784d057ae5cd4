#pragma once

// The accessible interfaces of the window's own kinds of control: the two panels are
// groupings, each spin carries its field's number as a value with increase and decrease
// actions, a result label has a name saying what it is beside the text it shows, and the
// announcer's notice, before Qt 6.8, is a notification.

namespace tovrane {

// Installs them; once per program, before the first window. Interfaces are made only when
// something asks for them.
void InstallAccessibleInterfaces();

} // namespace tovrane
