#pragma once
// The frame of the screens that propose an entry as working lines to be
// reviewed before it is posted with the period record's save (the year-end
// entries, PantallaCierre, and the regularisation of groups 8 and 9,
// screen 174): the period key, the entry's series and number and the
// button that opens it once posted, the lines' bar over an in-memory table
// (subaccount, its name, debit, credit), the grid and the totals.

#include <QString>

#include "data/Condiciones.h"
#include "ledger/entries/CabeceraPantalla.h"

class TPantallaLineasAsiento : public TFormulario {
  Q_OBJECT

 public:
  using TFormulario::TFormulario;

  TBarra* Barra1 = nullptr;
  TEntradaConsulta* Periodo = nullptr;
  TEntrada* Serie = nullptr;
  TEntrada* Documento = nullptr;
  QPushButton* BotonAsiento = nullptr;
  TBarra* Barra2 = nullptr;
  TTabla* Tabla1 = nullptr;
  TEntrada* Linea = nullptr;
  TEntrada* Nombre = nullptr;
  TEntradaConsulta* Subcuenta = nullptr;
  TEntrada* CampoDebe = nullptr;
  TEntrada* CampoHaber = nullptr;
  TEntrada* TotalDebe = nullptr;
  TEntrada* TotalHaber = nullptr;
  TEntrada* Descuadre = nullptr;

  int FechaInicial = 0;
  int FechaFinal = 0;
  bool ProcesoBorrado = false;
  // The subaccounts' file of the lines' look-up and of their names.
  int FicheroSubcuentas = 5;
  TClientDataSet* FicheroTemporal = nullptr;
  int NumeroTemporal = 0;

 protected:
  // How each screen shows its lines.
  struct TFormaLineas {
    // What the subaccount's look-up lists and offers.
    QString CamposGrid;
    TCadenaFiltro Filtro;
    int LongitudNombre = 60;
    // The debit and credit fields' names, captions and hints, and their
    // columns' titles; the name column's title.
    const char* NombreDebe = "CampoDebe";
    const char* NombreHaber = "CampoHaber";
    QString TituloDebe = QStringLiteral("Debe");
    QString TituloHaber = QStringLiteral("Haber");
    QString AyudaDebe;
    QString AyudaHaber;
    QString ColumnaNombre;
    QString ColumnaDebe = QStringLiteral("Debe");
    QString ColumnaHaber = QStringLiteral("Haber");
    // The totals' row and the "TOTALES" caption above it (none: 0).
    int TopTotales = 540;
    int TopEtiquetaTotales = 0;
  };

  // The button opening the posted entry at Left on the series' row, then
  // the lines' bar, fields, grid and totals. The caption made, if any.
  QLabel* ConstruirLineas(int LeftBotonAsiento, const TFormaLineas& Forma);
  // The lines' handlers, the in-memory table (NombreTemporal, Definicion)
  // behind the lines' bar, and the screen loaded.
  void EnlazarLineas(const QString& NombreTemporal, const QString& Definicion);
  // The posted entry (period, series, number on screen) opened in the
  // entries' screen.
  void AbrirAsientoGenerado();
  // The totals from the lines table after an edit or a line deleted.
  virtual void TotalizarLineas() = 0;

 private:
  void GrabarLinea();
};
