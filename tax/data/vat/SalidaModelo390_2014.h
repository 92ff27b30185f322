#pragma once
// The outputs of the Modelo 390 from 2014 in the accounting program, run
// once the save of the return has committed: the agency's XML file for
// filing ("Fichero") or for the agency's pre-declaration printing page
// ("Impresión"), with its checks and the agency's page opened after it;
// the date stamp of the output on the return's header; and the draft
// printed from the stored return.

#include <QList>
#include <QString>
#include <functional>

#include "tax/data/vat/CeldasModelo390.h"

class TInforme;
struct RegistroModelo390;
struct TEmpresaActual;
struct TParametrosActual;
struct TRepresentante390;

// What the screen hands to the file's output: the kind of output, the
// return's keys and head as saved, and every cell of the screen.
struct TDatosSalida390 {
  bool Internet = false;  // "Fichero"; false for "Impresión"
  int Ano = 0;
  int TipoDeclaracion = 1;  // 2: a substitute return
  QString Anterior;         // number of the return it replaces
  int FechaEmision = 0;
  TCeldas390 Celdas;
  // The program and the company of the return: empty and 0 in this
  // program; the taxes (VZKIMP) and estimation (VZKEST) programs key the
  // return by company and name the file and declarant after it.
  QString Programa;
  int Empresa = 0;
  // Opens the program's own parameters screen when the folder is to be
  // set; empty in this program, whose screen is 184.
  std::function<void()> AbrirParametros;
};

// True when the return belongs to the taxes or estimation program.
bool ProgramaEmpresas390(const QString& Programa);

// "390_" + year + "_" + the company's code + ".XML".
QString NombreFichero390_2014(int Ano, const QString& BDatos);

// The folder the file goes to: RutaFicherosAEAT with its separator; for
// "Impresión" without a folder set, the program's TEMP folder under the
// installation root (never the process's working folder).
QString CarpetaFichero390_2014(const QString& RutaFicherosAEAT, bool Internet);

// The record of the file: the folder and name, the substitute return, the
// date, year and tax office, the declarant and its representative (a
// community of property for TipoEmpresa 5, 7 and 8), and every cell.
void RellenarModelo390_2014(RegistroModelo390& Registro, const TDatosSalida390& Datos,
                            const TParametrosActual& Parametros, const QList<TRepresentante390>& Representantes,
                            const QString& BDatos);

// The record of the file in the taxes and estimation programs: the same
// folder, substitute return, date, year, tax office and cells, the file
// named after the company and the declarant from the company's record
// (Empresa) and, in the estimation program, its representatives.
void RellenarProgramas390_2014(RegistroModelo390& Registro, const TDatosSalida390& Datos,
                               const TParametrosActual& Parametros, const TEmpresaActual& Empresa,
                               const QList<TRepresentante390>& Representantes, const QString& BDatos);

// One error of the checks: the page of the form and its text.
struct TError390 {
  int Pagina = 0;
  QString Texto;
};
// The checks before the file: the main activity, its key (1 to 6), and
// box 86 against 95 - 96 - 524 - 97 - 98 to the cent.
QList<TError390> ErroresModelo390_2014(const RegistroModelo390& Registro);

// The definition of the error list "Errores138".
inline constexpr const char* kDefinicionErrores138 = "I_LIN*,I_PAG,S200_TEX";

// The checks with their list through the screen's listing component and
// the question whether to write the file all the same. True to stop.
bool ComprobarErrores390_2014(TInforme& Listado, const RegistroModelo390& Registro);

// The progress window of a step, closed however the step ends.
class TVentanaProceso390 {
 public:
  explicit TVentanaProceso390(const QString& Texto);
  ~TVentanaProceso390();
  TVentanaProceso390(const TVentanaProceso390&) = delete;
  TVentanaProceso390& operator=(const TVentanaProceso390&) = delete;
};

// The file of a filled record in the year's design: the checks with their
// list, the writer (Escribir), and the agency's filing page (Internet,
// when the user wants it) or its pre-declaration printing page, opened
// only once the file has been written. True when the file was written.
bool EscribirFicheroXML390(TInforme& Listado, RegistroModelo390& Registro, bool Internet,
                           void (*Escribir)(RegistroModelo390& Registro));

// The whole output of the file: the folder check ("Fichero" only), the
// record, the checks, the writer, and the agency's page, opened only once
// the file has been written. True when the file was written.
bool GenerarFicheroXML390_2014(TInforme& Listado, const TDatosSalida390& Datos);

// The output's stamp on the header of the return (file 481): today when
// Generado, 0 otherwise, into FECFIC for "Fichero" or FECLIS for
// "Impresión", as an update of its own. A company other than 0 is the
// header's third key (files 80 and 81 of the other programs).
void SellarSalida390_2014(int Fichero, int Ano, int TipoDeclaracion, bool Internet, bool Generado,
                          int Empresa = 0);

// The draft of the stored return (header of file Fichero and its cells),
// always as a PDF document.
void ImprimirBorradorGuardado390_2014(int Fichero, int Ano, int TipoDeclaracion);

// The draft of a stored return of the taxes or estimation program: the
// header of FicheroCabecera and the cells of FicheroCeldas read by year,
// type and company, the company's lines and natural-person block from the
// company's record (DatosEmpresaActual), always as a PDF document.
void ImprimirBorradorProgramas390_2014(const QString& Programa, int FicheroCabecera, int FicheroCeldas, int Ano,
                                       int TipoDeclaracion, int Empresa);
