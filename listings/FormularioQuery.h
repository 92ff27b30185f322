#pragma once
// The report generator: the window "Generador de Informes" where a user
// designs a listing of any data file of the program (the file, ten column
// rows, four conditions or a free SQL condition, the page) and runs it to
// the screen, the printer, a PDF file, a spreadsheet, or one printed
// document per record merged from the report's template. The design is a
// record of the saved reports of "Informes generados"
// (listings/FormularioInformes.h); its pieces and runs are
// listings/data/DisenoQuery.h.
//
// TFormularioQuery is the component: NumeroInforme names the design and
// Execute shows the modal window TVentanaQuery.

#include <QList>
#include <QPair>
#include <QString>
#include <array>
#include <functional>
#include <memory>

#include "controls/Formulario.h"
#include "listings/data/DisenoQuery.h"

class QTextDocument;
class TBarra;
class TClientDataSet;
class TDataSet;
class TEntrada;
class TEntradaConsulta;
class TInforme;

class TVentanaQuery : public TFormulario {
  Q_OBJECT

 public:
  explicit TVentanaQuery(QWidget* Parent = nullptr);
  ~TVentanaQuery() override;

  TBarra* Barra1 = nullptr;
  TEntradaConsulta* Fichero = nullptr;
  TEntrada* Titulo = nullptr;
  TEntrada* Orientacion = nullptr;
  TEntrada* Tamano = nullptr;
  TEntrada* Interlineado = nullptr;
  std::array<TEntradaConsulta*, kColumnasQuery> Campo{};
  std::array<TEntradaConsulta*, kColumnasQuery> CampoRelacionado{};
  std::array<TEntrada*, kColumnasQuery> Descripcion{};
  std::array<TEntrada*, kColumnasQuery> Posicion{};
  std::array<TEntrada*, kColumnasQuery> Ordenado{};
  std::array<TEntrada*, kColumnasQuery> Encabezado{};
  std::array<TEntrada*, kColumnasQuery> TotalG{};
  std::array<TEntrada*, kColumnasQuery> Total{};
  std::array<TEntrada*, kColumnasQuery> FicheroRelacion{};
  std::array<TEntrada*, kColumnasQuery> EnlaceA{};
  std::array<TEntrada*, kColumnasQuery> EnlaceB{};
  std::array<TEntradaConsulta*, kCondicionesQuery> CampoIncluido{};
  std::array<TEntrada*, kCondicionesQuery> Comparacion{};
  std::array<TEntrada*, kCondicionesQuery> Valor{};
  std::array<TEntrada*, kCondicionesQuery - 1> Relacion{};
  TEntrada* SentenciaSQL = nullptr;
  // Payroll only: never shown in this program.
  TEntrada* FechaTrabajadores = nullptr;
  TEntrada* Informe = nullptr;
  TEntrada* NombreAplicacion = nullptr;
  // The listing component of the runs.
  TInforme* Informe1 = nullptr;

  bool Modificado = false;
  TClientDataSet* DSFicheros = nullptr;
  int NumDSFicheros = 0;
  TClientDataSet* DSCampos = nullptr;
  int NumDSCampos = 0;
  int Relacionados = 0;
  std::array<int, kColumnasQuery> FicRelacion{};
  std::array<TClientDataSet*, kColumnasQuery> DSRel{};
  std::array<int, kColumnasQuery> NumDSRel{};

  // The design as the window shows it, and into the window.
  TDisenoQuery Diseno() const;
  void CargarDiseno(const TDisenoQuery& Diseno);
  // The field catalogue of a saved design's file and its related files.
  void CargarCatalogos(int NumeroFichero);

  void FicheroSalidaconCambio();
  void CamposSalidaconCambio(int Fila);
  void CampoIncluidoSalidaconCambio(int Condicion);
  void CampoModificado();
  // The run of a function key of the bar (1, 2, 6 listing; 4 documents;
  // 7 spreadsheet).
  void Ejecutar(int Funcion);
  void GenerarDocumentos(const TDisenoQuery& Diseno);

 private:
  void CerrarCatalogos();
  // The field catalogue of a file opened in a slot and bound to the
  // look-ups given.
  TClientDataSet* AbrirCatalogo(int NumeroFichero, int& Slot);
  void EnlazarRelacionado(int Fila);
  void TipoValor(int Condicion, int Tipo, int Longitud);
  void LimpiarCampos();
  bool cargando = false;
};

class TFormularioQuery {
 public:
  // The code of the design.
  QString NumeroInforme;
  // The saved reports ("InformesX") the design is read from and saved into;
  // none: the definitions file is read and written here.
  TDataSet* Informes = nullptr;
  // Runs the window; true when it was closed with OK, which none of its
  // controls gives.
  bool Execute(QWidget* Propietario = nullptr);
};

// The merge fields of a document (PropiedadCampoRtf) get the values named
// (a name is matched without regard to case); a field with no value prints
// nothing. The field's marks go with it.
void CombinarCamposDocumento(QTextDocument& Documento, const QList<QPair<QString, QString>>& Valores);
// Prints a merged document on the named printer (empty: the default one);
// the program prints with QPrinter unless a test installs another.
using TImpresoraDocumentos = std::function<bool(QTextDocument& Documento, const QString& Impresora)>;
void EstablecerImpresoraDocumentos(TImpresoraDocumentos Impresora);

// Makes "Listado" of "Informes generados" open the report generator.
void InstalarGeneradorInformes();
