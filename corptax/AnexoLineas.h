#pragma once
// The frame of the return's line annexes: a maintenance screen on a file of
// any number of lines per accounting period (key 1 the period, key 2 the
// hidden line number the bar proposes), the grid of the period's lines
// above the fields, the window's height by its layout kind, and the line
// variant of the annex cycle: the return that opened the screen is
// recalculated as it closes when a line was saved changed or deleted.

#include <QString>
#include <memory>
#include <QList>
#include <functional>

#include "controls/Formulario.h"
#include "controls/Tabla.h"
#include "corptax/CicloAnexo.h"

class TBarra;
class TControlDatos;
class TEntrada;
class TEntradaConsulta;

struct TDisenoAnexoLineas {
  QString Nombre;      // object name, "F" + screen number
  QString Titulo;      // window caption
  int Fichero = 0;
  QString ColumnaLinea;  // LIN or COD
  int TipoAltura = 0;  // layout kind for AlturaVentana
  int Ancho = 720;
  QList<TColumna> Columnas;  // the grid's columns
  bool AvisaAlCerrar = false;           // warns as it closes from the menu
};

class TFAnexoLineas : public TFormulario {
  Q_OBJECT

 public:
  TFAnexoLineas(QWidget* Propietario, const TDisenoAnexoLineas& Diseno);
  ~TFAnexoLineas() override;

  TBarra* Barra1 = nullptr;
  TEntradaConsulta* Periodo = nullptr;
  TEntrada* Linea = nullptr;
  TTabla* Tabla1 = nullptr;
  TCicloAnexo& Ciclo() { return *ciclo_; }

 protected:
  // The first top free for the screen's own fields, below the grid.
  static constexpr int kArribaCampos = 226;
  // Called by each screen once its fields exist: the bar on the file with
  // the field focused after a read, the cycle, the handlers of the frame.
  // ManejadorPeriodo is the screen's period handler run on activation
  // (empty when there is none).
  void Completar(TControlDatos* CampoFoco, std::function<void()> ManejadorPeriodo = {});
  void PrimeraVez() override;
  bool event(QEvent* Evento) override;

 private:
  TDisenoAnexoLineas diseno_;
  std::unique_ptr<TCicloAnexo> ciclo_;
};
