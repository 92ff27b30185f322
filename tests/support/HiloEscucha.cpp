#include "support/HiloEscucha.h"

#include <QTcpServer>
#include <future>

THiloEscucha::THiloEscucha(std::function<void(QTcpSocket&)> Atender) : atender(std::move(Atender)) {
  std::promise<quint16> listo;
  std::future<quint16> puertoListo = listo.get_future();
  hilo = std::thread([this, &listo] {
    QTcpServer servidor;
    servidor.listen(QHostAddress::LocalHost, 0);
    listo.set_value(servidor.serverPort());
    while (!parar) {
      if (!servidor.waitForNewConnection(20)) continue;
      while (QTcpSocket* s = servidor.nextPendingConnection()) {
        atender(*s);
        delete s;
      }
    }
  });
  puerto = puertoListo.get();
}

THiloEscucha::~THiloEscucha() {
  parar = true;
  hilo.join();
}
