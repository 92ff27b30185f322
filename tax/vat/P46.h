#pragma once
// Screen 46, "Tipos de I.V.A.": the company's VAT types and withholding
// types (file 428, TIP 1 and 2), each with up to three dated periods and
// their percentages. One master bar per page; the pages are switched by
// the tab images under the notebook. Before a save the percentages in
// force today are kept in the record; after it the parameters' rate
// tables are loaded again, so that an invoice typed next takes them.

#include <QHash>
#include <QList>

#include "accounting/TiposIVA.h"
#include "controls/Formulario.h"

class QEvent;
class QLabel;
class QShowEvent;
class QTabWidget;
class TBarra;
class TEntrada;
class TTabla;
struct TColumna;

class TF46 : public TFormulario {
  Q_OBJECT

 public:
  explicit TF46(QWidget* Propietario = nullptr);

  enum { kPaginaIVA, kPaginaRetencion };

  QTabWidget* Cuaderno = nullptr;
  QWidget* PaginaIVA = nullptr;
  QWidget* PaginaRetencion = nullptr;
  QList<QLabel*> PestanasON;   // Pestana0ON, Pestana1ON
  QList<QLabel*> PestanasOFF;  // Pestana0OFF, Pestana1OFF

  TBarra* Barra1 = nullptr;
  TEntrada* TipoIVA = nullptr;
  TEntrada* CodigoIVA = nullptr;
  TEntrada* NombreIVA = nullptr;
  TEntrada* FechaDesdeIVA[3] = {};  // FechaDesdeIVA1 to 3
  TEntrada* FechaHastaIVA[3] = {};
  TEntrada* IVA[3] = {};
  TEntrada* Recargo[3] = {};
  TEntrada* IVAActual = nullptr;
  TEntrada* RecargoActual = nullptr;
  TTabla* Tabla1 = nullptr;

  TBarra* Barra2 = nullptr;
  TEntrada* TipoRetencion = nullptr;
  TEntrada* CodigoRetencion = nullptr;
  TEntrada* NombreRetencion = nullptr;
  TEntrada* FechaDesdeRetencion[3] = {};
  TEntrada* FechaHastaRetencion[3] = {};
  TEntrada* Retencion[3] = {};
  TEntrada* RetencionActual = nullptr;
  TEntrada* Entrada1 = nullptr;  // TIPRET, "Tipo de Retención"
  TEntrada* Clave = nullptr;
  TTabla* Tabla2 = nullptr;

  void FormActivate();
  void Pestana0Click();
  void Pestana1Click();
  void CuadernoChange();
  void ActualizarPestanas();
  void Barra1Funcion(int Funcion);
  void Barra2Funcion(int Funcion);
  void Barra1AntesdeGrabar();
  void Barra2AntesdeGrabar();
  void Tabla1Escritura(const TColumna& Column, QString& ValorColumna);
  void Tabla2Escritura(const TColumna& Column, QString& ValorColumna);

 protected:
  void PrimeraVez() override;
  void showEvent(QShowEvent* Evento) override;
  bool event(QEvent* Evento) override;

 private:
  // Function 1 saves the bar, 2 deletes its stored record after one
  // confirmation.
  void FuncionBarra(TBarra* Barra, int Funcion);
  // The grid's "Desde"/"Hasta" cell of type Tipo for the row of ValorColumna.
  void EscrituraFechas(int Tipo, const TColumna& Column, QString& ValorColumna, int& Desde, int& Hasta);
  // The stored row of a type, read once until the next save or delete.
  const TFilaTipoIVA* FilaGrabada(int Tipo, int Codigo);
  void TrasGrabarOBorrar();

  int FechaDesdeIVAVigente = 0;
  int FechaHastaIVAVigente = 0;
  int FechaDesdeRet = 0;
  int FechaHastaRet = 0;
  QHash<qint64, TFilaTipoIVA> filas;
  bool filasLeidas = false;
};
