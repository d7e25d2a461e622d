/*
 * Keeps one copy of a program running through a named local socket. A new copy first calls
 * `tell_running_copy`: if a server of that name accepts within a second, the copy writes the
 * started-again message and reports true. Otherwise it calls `listen` and becomes the server,
 * which emits `started_again` whenever a connection sends that message.
 */
#include "apps/batchprint/single_instance.h"

#include <QLocalServer>
#include <QLocalSocket>

namespace lbl {

namespace {

// The message a later copy sends, as the window message WM_USER + 1 was.
constexpr char kStartedAgain[] = "1025\n";
// The same limit bounds both waiting for the connection and waiting for the write.
constexpr int kAnswerMs = 1000;

}  // namespace

SingleInstance::SingleInstance(QString name, QObject* parent) : QObject(parent), name_(std::move(name)) {}

SingleInstance::~SingleInstance() = default;

bool SingleInstance::tell_running_copy() {
  QLocalSocket socket;
  socket.connectToServer(name_);
  // No server answering in time is taken to mean that no copy is running.
  if (!socket.waitForConnected(kAnswerMs)) return false;
  socket.write(kStartedAgain);
  socket.waitForBytesWritten(kAnswerMs);
  socket.disconnectFromServer();
  return true;
}

bool SingleInstance::listen() {
  server_ = new QLocalServer(this);
  // Only the same user may connect to the socket.
  server_->setSocketOptions(QLocalServer::UserAccessOption);
  if (!server_->listen(name_)) {
    // A stale socket name blocks `listen`; it is removed and listening is tried exactly once more.
    QLocalServer::removeServer(name_);
    if (!server_->listen(name_)) return false;
  }
  connect(server_, &QLocalServer::newConnection, this, [this] {
    while (QLocalSocket* socket = server_->nextPendingConnection()) {
      // Each accepted socket deletes itself when the other copy disconnects.
      connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
      connect(socket, &QLocalSocket::readyRead, this, [this, socket] {
        if (socket->readAll().contains(kStartedAgain)) emit started_again();
      });
    }
  });
  return true;
}

}  // namespace lbl
