#pragma once
// A listening socket on 127.0.0.1 served by its own thread: each connection
// is handed to the function, one at a time, until the object goes away. The
// test servers stand on it.

#include <QTcpSocket>
#include <atomic>
#include <functional>
#include <thread>

class THiloEscucha {
 public:
  // Atender runs on the thread; it should return when Parado() turns true.
  explicit THiloEscucha(std::function<void(QTcpSocket&)> Atender);
  ~THiloEscucha();
  THiloEscucha(const THiloEscucha&) = delete;
  THiloEscucha& operator=(const THiloEscucha&) = delete;

  quint16 Puerto() const { return puerto; }
  bool Parado() const { return parar; }

 private:
  std::function<void(QTcpSocket&)> atender;
  quint16 puerto = 0;
  std::atomic<bool> parar{false};
  std::thread hilo;
};
