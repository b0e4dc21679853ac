#pragma once
// A small HTTP server on 127.0.0.1 for the news-service tests: answers GETs
// from a table of paths, and can stall, trickle its answer one byte a second,
// redirect forever or send too much.

#include <QByteArray>
#include <QHostAddress>
#include <QMap>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>
#include <functional>

namespace testing_support {

class LocalHttpServer : public QObject {
 public:
  enum class Behaviour { Answer, Stall, Trickle, RedirectForever, Endless };
  struct Route {
    int status = 200;
    QByteArray body;
    Behaviour behaviour = Behaviour::Answer;
    QByteArray location;  // for a 3xx answer
  };

  LocalHttpServer() {
    server_.listen(QHostAddress::LocalHost, 0);
    connect(&server_, &QTcpServer::newConnection, this, &LocalHttpServer::accept);
  }

  // The base address, ending with "/".
  std::string base() const {
    return "http://127.0.0.1:" + std::to_string(server_.serverPort()) + "/";
  }
  void serve(const QByteArray& path, Route route) { routes_[path] = std::move(route); }
  void serve(const QByteArray& path, const QByteArray& body) { routes_[path] = Route{200, body, Behaviour::Answer, {}}; }
  void remove(const QByteArray& path) { routes_.remove(path); }
  // The request heads received, in order.
  const QList<QByteArray>& requests() const { return requests_; }
  // Called with each request head when it arrives.
  std::function<void(const QByteArray&)> onRequest;

 private:
  void accept() {
    while (QTcpSocket* socket = server_.nextPendingConnection()) {
      connect(socket, &QTcpSocket::readyRead, this, [this, socket] { read(socket); });
      connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
    }
  }

  void read(QTcpSocket* socket) {
    QByteArray& head = pending_[socket];
    head += socket->readAll();
    if (!head.contains("\r\n\r\n")) return;
    const QByteArray request = head;
    pending_.remove(socket);
    requests_ << request;
    if (onRequest) onRequest(request);
    const QByteArray path = request.split(' ').value(1).mid(1);
    const auto found = routes_.find(path);
    if (found == routes_.end()) {
      reply(socket, 404, "brak");
      return;
    }
    const Route& route = found.value();
    switch (route.behaviour) {
      case Behaviour::Stall:
        return;
      case Behaviour::RedirectForever:
        socket->write("HTTP/1.1 302 Found\r\nLocation: /" + path +
                      "\r\nContent-Length: 0\r\nConnection: close\r\n\r\n");
        socket->disconnectFromHost();
        return;
      case Behaviour::Trickle:
        socket->write("HTTP/1.1 200 OK\r\nContent-Length: " + QByteArray::number(route.body.size()) +
                      "\r\nConnection: close\r\n\r\n");
        trickle(socket, route.body);
        return;
      case Behaviour::Endless:
        socket->write("HTTP/1.1 200 OK\r\nConnection: close\r\n\r\n");
        sendForever(socket);
        return;
      case Behaviour::Answer:
        if (!route.location.isEmpty()) {
          socket->write("HTTP/1.1 " + QByteArray::number(route.status) +
                        " Moved\r\nLocation: " + route.location +
                        "\r\nContent-Length: 0\r\nConnection: close\r\n\r\n");
          socket->disconnectFromHost();
          return;
        }
        reply(socket, route.status, route.body);
    }
  }

  static void reply(QTcpSocket* socket, int status, const QByteArray& body) {
    socket->write("HTTP/1.1 " + QByteArray::number(status) + " X\r\nContent-Length: " +
                  QByteArray::number(body.size()) + "\r\nConnection: close\r\n\r\n" + body);
    socket->disconnectFromHost();
  }

  // One byte a second until the body is sent or the client goes away.
  static void trickle(QTcpSocket* socket, const QByteArray& body) {
    auto* timer = new QTimer(socket);
    QObject::connect(timer, &QTimer::timeout, socket, [socket, timer, body, sent = 0]() mutable {
      socket->write(body.mid(sent++, 1));
      if (sent < body.size()) return;
      timer->stop();
      socket->disconnectFromHost();
    });
    timer->start(1000);
  }

  // Keeps sending while the client reads; stops when it goes away.
  void sendForever(QTcpSocket* socket) {
    connect(socket, &QTcpSocket::bytesWritten, socket, [socket] {
      if (socket->bytesToWrite() < 65536) socket->write(QByteArray(16384, 'x'));
    });
    socket->write(QByteArray(16384, 'x'));
  }

  QTcpServer server_;
  QMap<QByteArray, Route> routes_;
  QMap<QTcpSocket*, QByteArray> pending_;
  QList<QByteArray> requests_;
};

}  // namespace testing_support
