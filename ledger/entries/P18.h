#pragma once
// Screen 18, "Creación de Asientos Predefinidos": the templates of journal
// entries (file 36) with their lines (file 37), on three pages: the list of
// templates, the template's header and its lines. A template is not saved
// without lines.

#include <QList>

#include "ledger/entries/CabeceraPantalla.h"

class QTabWidget;

class TF18 : public TFormulario {
  Q_OBJECT

 public:
  explicit TF18(QWidget* Propietario = nullptr);

  TBarra* Barra1 = nullptr;
  TEntrada* Codigo = nullptr;
  TEntrada* Nombre = nullptr;
  QTabWidget* Cuaderno = nullptr;
  QList<QLabel*> PestanasON;
  QList<QLabel*> PestanasOFF;
  TTabla* Tabla1 = nullptr;
  TEntradaConsulta* Serie = nullptr;
  TEntrada* Doble = nullptr;
  TEntrada* Concepto = nullptr;
  TEntradaConsulta* CodigoConcepto = nullptr;
  TBarra* Barra2 = nullptr;
  TTabla* Tabla2 = nullptr;
  TEntrada* DCodigo = nullptr;
  TEntrada* Linea = nullptr;
  TEntrada* DescripcionDetalle = nullptr;
  TEntradaConsulta* Subcuenta = nullptr;
  TEntrada* Importe = nullptr;
  TEntrada* ConceptoDetalle = nullptr;
  TEntrada* Contrapartida = nullptr;
  TEntrada* DebeHaber = nullptr;
  TInforme* Informe2 = nullptr;

  // The page tabs: the "ON" tile of the active page and the "OFF" tiles of
  // the others, placed from the left in page order.
  void GestionarCuaderno();
  void ClickenPestana(int Pagina);
  void Barra1Cuaderno(int Pagina);
  void Barra1AntesdeGrabar(bool& NoGrabar);
  void Barra2AntesdeGrabar(bool& NoGrabar);
  void SubcuentaAntesdeLeer();

 protected:
  bool focusNextPrevChild(bool Siguiente) override;
  void PrimeraVez() override;
};
