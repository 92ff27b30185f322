#include "statements/P80A.h"

#include <QGroupBox>

#include "controls/Entrada.h"
#include "recordbar/ManejadoresPantalla.h"

TF80A::TF80A(QWidget* Duena) : TDialogoDesglose(Duena) {
  setObjectName(QStringLiteral("F80A"));
  setWindowTitle(QStringLiteral("Desglose de importes. Modelo 200"));
  setFixedSize(378, 95);
  Panel = new QGroupBox(this);
  Panel->setObjectName(QStringLiteral("Panel"));
  Panel->setGeometry(8, 8, 356, 73);
  QFont negrita = Panel->font();
  negrita.setBold(true);
  Panel->setFont(negrita);
  auto casilla = [this](const char* Nombre, int Top) {
    auto* c = new TEntrada(this, Panel,
                           {.Name = QString::fromLatin1(Nombre), .Left = 8, .Top = Top, .Tipo = Importe,
                            .LongitudEdit = 12, .Titulo = QString(), .TituloEsp = 240, .EdicionWidth = 90});
    c->setFont(font());
    c->Moneda = MEEuros;
    c->OnSalidaconCambio = [this](QObject*) { HayCambio = true; };
    return c;
  };
  Casilla1 = casilla("Casilla1", 20);
  Casilla2 = casilla("Casilla2", 45);
  OnShow = MostrarVentana;
  Loaded();
}

void TF80A::Ejecutar() {
  HayCambio = false;
  cerrando_ = false;
  Casilla1->Foco();
  exec();
}
