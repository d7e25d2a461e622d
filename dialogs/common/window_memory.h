#pragma once
// What a program remembers between runs: window sizes, splitter positions
// and column widths, and single values such as the last FILE output name
// or the last directory a file dialog showed. Kept with
// QSettings per program (the application name), so that each program
// starts where the user left it; the first run uses the windows' own sizes.

#include <QString>
#include <QVariant>

class QHeaderView;
class QSplitter;
class QWidget;

namespace lbl {

// Puts the window (and the splitters below it that have an object name)
// back as it was last closed, when it was.
void restore_window(QWidget* window, const QString& key);
// Remembers the window's size and its splitters' positions.
void remember_window(const QWidget* window, const QString& key);

// The column widths of a table's header, under key (a table whose columns
// differ from one use to the next puts their count in the key).
void restore_columns(QHeaderView* header, const QString& key);
void remember_columns(const QHeaderView* header, const QString& key);

QVariant remembered_value(const QString& key, const QVariant& first_use = {});
void remember_value(const QString& key, const QVariant& value);

}  // namespace lbl
