#pragma once
// One copy of a program at a time, through a local socket of the program's
// name: a later copy finds the running one, tells it that it was started
// again, and ends; the running copy hears it and comes to the front.

#include <QObject>
#include <QString>

class QLocalServer;

namespace lbl {

class SingleInstance : public QObject {
  Q_OBJECT
 public:
  explicit SingleInstance(QString name, QObject* parent = nullptr);
  ~SingleInstance() override;

  // True when a running copy answered and was told: this copy ends.
  bool tell_running_copy();
  // Becomes the running copy (a socket left by a copy that crashed is
  // replaced). False when the socket cannot be created.
  bool listen();

 signals:
  // Another copy was started while this one runs.
  void started_again();

 private:
  QString name_;
  QLocalServer* server_ = nullptr;
};

}  // namespace lbl
