/*
 * Saves and restores window geometry, named splitter states, header column states and single
 * values through QSettings. Each call opens its own QSettings for the running program. Window
 * values sit in a group named by the key. Column states and single values sit directly under their
 * key.
 */
#include "dialogs/common/window_memory.h"

#include <QCoreApplication>
#include <QHeaderView>
#include <QSettings>
#include <QSplitter>
#include <QWidget>

namespace lbl {

namespace {

QSettings program_settings() {
  const QString program = QCoreApplication::applicationName();
  // The organization is "labelsuite". The program name is the application name, or "lblkit" when
  // that is empty.
  return QSettings(QStringLiteral("labelsuite"), program.isEmpty() ? QStringLiteral("lblkit") : program);
}

}  // namespace

void restore_window(QWidget* window, const QString& key) {
  QSettings settings = program_settings();
  // Geometry and each splitter's state sit in the key's group, a splitter's state under its object
  // name.
  settings.beginGroup(key);
  const QByteArray geometry = settings.value(QStringLiteral("geometry")).toByteArray();
  // A window never remembered keeps the size it has; empty data is not restored.
  if (!geometry.isEmpty()) window->restoreGeometry(geometry);
  for (QSplitter* splitter : window->findChildren<QSplitter*>()) {
    // Unnamed splitters are skipped in both directions, because their state would have no key.
    if (splitter->objectName().isEmpty()) continue;
    const QByteArray state = settings.value(splitter->objectName()).toByteArray();
    if (!state.isEmpty()) splitter->restoreState(state);
  }
}

void remember_window(const QWidget* window, const QString& key) {
  QSettings settings = program_settings();
  settings.beginGroup(key);
  settings.setValue(QStringLiteral("geometry"), window->saveGeometry());
  for (const QSplitter* splitter : window->findChildren<QSplitter*>())
    if (!splitter->objectName().isEmpty()) settings.setValue(splitter->objectName(), splitter->saveState());
}

void restore_columns(QHeaderView* header, const QString& key) {
  // Column states sit directly under the key, not in a window's group.
  const QByteArray state = program_settings().value(key).toByteArray();
  if (!state.isEmpty()) header->restoreState(state);
}

void remember_columns(const QHeaderView* header, const QString& key) {
  program_settings().setValue(key, header->saveState());
}

// first_use is returned when nothing is stored under the key yet.
QVariant remembered_value(const QString& key, const QVariant& first_use) {
  return program_settings().value(key, first_use);
}

void remember_value(const QString& key, const QVariant& value) { program_settings().setValue(key, value); }

}  // namespace lbl
