#pragma once
// The scanner's options window "Opciones de escaneo", shown before a scan
// when the company asks to see the scanner's window: the paper source, the
// resolution, the colour mode and, where the device scans both sides, the
// duplex mark, each list as the device offers it (a device without the
// option shows none). "Escanear" accepts, "Cancelar" or Esc give up the
// scan.

#include <QDialog>

#include "platform/scan/Escaneo.h"

class QCheckBox;
class QComboBox;
class QPushButton;

class TVentanaOpcionesEscaneo : public QDialog {
  Q_OBJECT

 public:
  // The lists of Capacidades, with Opciones chosen (or the device's
  // current source, 300 ppp and colour when Opciones leaves them empty).
  TVentanaOpcionesEscaneo(const TCapacidadesEscaneo& Capacidades, const TOpcionesEscaneo& Opciones,
                          QWidget* Propietario = nullptr);
  TOpcionesEscaneo Opciones() const;

  QComboBox* Origen = nullptr;
  QComboBox* Resolucion = nullptr;
  QComboBox* Modo = nullptr;
  QCheckBox* Duplex = nullptr;
  QPushButton* BotonEscanear = nullptr;
  QPushButton* BotonCancelar = nullptr;

 private:
  bool ofreceDuplex = false;
};

// Shows the window modally; true with Opciones set when accepted.
bool PedirOpcionesEscaneo(const TCapacidadesEscaneo& Capacidades, TOpcionesEscaneo& Opciones,
                          QWidget* Propietario = nullptr);
