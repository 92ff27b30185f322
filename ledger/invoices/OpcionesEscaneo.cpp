/*
 * Builds a modal form from what a scanner reports it can do and turns the user's choices back into
 * scan options. Each list entry pairs the text shown with the device's own value as item data.
 * Preselection by value and the reading back both go through that data, so the translated words
 * never reach the caller. PedirOpcionesEscaneo ties the steps together: the constructor fills the
 * widgets, exec() waits for the user, and Opciones() reads the widgets only after an acceptance.
 */
#include "ledger/invoices/OpcionesEscaneo.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// The device's own mode names shown in the program's words.
QString TextoModo(const QString& Modo) {
  // Matches by substring on the lower-cased name, first hit wins: "True Gray" contains "gray" and
  // shows as "Escala de grises". A name that matches nothing is shown as the device wrote it.
  const QString m = Modo.toLower();
  if (m.contains(QLatin1String("color")) || m.contains(QLatin1String("colour"))) return QStringLiteral("Color");
  if (m.contains(QLatin1String("gray")) || m.contains(QLatin1String("grey"))) return QStringLiteral("Escala de grises");
  if (m.contains(QLatin1String("lineart")) || m.contains(QLatin1String("binary")))
    return QStringLiteral("Blanco y negro");
  return Modo;
}

// findData gives -1 for a value the device does not offer, and the selection then stays on the
// first entry, which Qt selects when it is added. With 100, 200 and 600 on offer, asking for 300
// leaves 100.
void Elegir(QComboBox* Lista, const QVariant& Valor) {
  const int i = Lista->findData(Valor);
  if (i >= 0) Lista->setCurrentIndex(i);
}

}  // namespace

TVentanaOpcionesEscaneo::TVentanaOpcionesEscaneo(const TCapacidadesEscaneo& C, const TOpcionesEscaneo& O,
                                                 QWidget* Propietario)
    : QDialog(Propietario), ofreceDuplex(C.Duplex) {
  setObjectName(QStringLiteral("OpcionesEscaneo"));
  setWindowTitle(QStringLiteral("Opciones de escaneo"));
  auto* columna = new QVBoxLayout(this);
  auto* campos = new QFormLayout;
  columna->addLayout(campos);

  Origen = new QComboBox(this);
  Origen->setObjectName(QStringLiteral("Origen"));
  for (const QString& o : C.Origenes) Origen->addItem(o, o);
  Elegir(Origen, O.Origen.isEmpty() ? C.Origen : O.Origen);
  campos->addRow(QStringLiteral("Origen del papel"), Origen);

  Resolucion = new QComboBox(this);
  Resolucion->setObjectName(QStringLiteral("Resolucion"));
  for (int r : C.Resoluciones) Resolucion->addItem(QStringLiteral("%1 ppp").arg(r), r);
  Elegir(Resolucion, O.Resolucion > 0 ? O.Resolucion : 300);
  campos->addRow(QStringLiteral("Resolución"), Resolucion);

  Modo = new QComboBox(this);
  Modo->setObjectName(QStringLiteral("Modo"));
  for (const QString& m : C.Modos) Modo->addItem(TextoModo(m), m);
  if (!O.Modo.isEmpty()) {
    Elegir(Modo, O.Modo);
  } else {
    // Searches by the shown text because the device's own name for colour varies. Without a break,
    // the last colour mode wins if there are several.
    for (int i = 0; i < Modo->count(); ++i)
      if (Modo->itemText(i) == QLatin1String("Color")) Modo->setCurrentIndex(i);
  }
  campos->addRow(QStringLiteral("Color"), Modo);

  Duplex = new QCheckBox(QStringLiteral("Escanear por las dos caras"), this);
  Duplex->setObjectName(QStringLiteral("Duplex"));
  Duplex->setChecked(C.Duplex && O.Duplex);
  campos->addRow(QString(), Duplex);

  // What the device does not offer is not asked.
  campos->setRowVisible(Origen, !C.Origenes.isEmpty());
  campos->setRowVisible(Resolucion, !C.Resoluciones.isEmpty());
  campos->setRowVisible(Modo, !C.Modos.isEmpty());
  campos->setRowVisible(Duplex, C.Duplex);

  auto* botones = new QHBoxLayout;
  botones->addStretch(1);
  BotonEscanear = new QPushButton(QStringLiteral("Escanear"), this);
  BotonEscanear->setObjectName(QStringLiteral("BotonEscanear"));
  BotonEscanear->setDefault(true);
  BotonCancelar = new QPushButton(QStringLiteral("Cancelar"), this);
  BotonCancelar->setObjectName(QStringLiteral("BotonCancelar"));
  botones->addWidget(BotonEscanear);
  botones->addWidget(BotonCancelar);
  columna->addLayout(botones);
  connect(BotonEscanear, &QPushButton::clicked, this, &QDialog::accept);
  connect(BotonCancelar, &QPushButton::clicked, this, &QDialog::reject);
}

TOpcionesEscaneo TVentanaOpcionesEscaneo::Opciones() const {
  TOpcionesEscaneo o;
  // An empty list has no current data, so an option the device does not offer comes back as an
  // empty text or 0, whatever value was passed in.
  o.Origen = Origen->currentData().toString();
  o.Resolucion = Resolucion->currentData().toInt();
  o.Modo = Modo->currentData().toString();
  o.Duplex = ofreceDuplex && Duplex->isChecked();
  return o;
}

bool PedirOpcionesEscaneo(const TCapacidadesEscaneo& Capacidades, TOpcionesEscaneo& Opciones, QWidget* Propietario) {
  TVentanaOpcionesEscaneo ventana(Capacidades, Opciones, Propietario);
  // Cancelling leaves the caller's Opciones untouched.
  if (ventana.exec() != QDialog::Accepted) return false;
  Opciones = ventana.Opciones();
  return true;
}
