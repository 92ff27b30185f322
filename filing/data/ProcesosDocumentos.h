#pragma once
// The merge fields of the annual-accounts documents: the certification of
// the minutes and the notes, made from a word-processor template, receive
// the company's data, the period's closing data and the texts made from
// them, each mark "*" + field + "*" replaced in a fixed order (a text that
// an earlier mark wrote is searched by the later ones).

#include <QList>
#include <QMap>
#include <QPair>
#include <QString>
#include <array>
#include <functional>

#include "app/DocumentosWord.h"

// A row of the partners file (33) of the company.
struct TSocioDocumento {
  QString Nif;
  QString Nombre;
  bool Administrador = false;
  bool Presidente = false;
  bool Secretario = false;
};

// What the merge reads: record 1 of the parameters file (12), its record
// 13 (the form of administration, 0 without it), the company's parameters,
// the period's closing data (414; zeros and presentation 1 without a
// record) and the partners with code 1 in the order of their number.
struct TDatosDocumentoCuentas {
  QString NombreEmpresa;
  QString Objeto;
  QString Via, Domicilio, Numero, Escalera, Piso, Puerta;
  int FormaAdministracion = 0;
  int TipoEmpresa = 0;
  int FechaConstitucion = 0;
  QString Poblacion, Provincia, CIF, NombreActividad, NombreRegistro, Hoja;
  int Tomo = 0, Folio = 0;
  int Paginas = 0;       // PAG
  int Presentacion = 1;  // TIPPRE
  int FechaJunta = 0, FechaEmision = 0, FechaFormulacion = 0;
  std::array<double, 5> Situacion{};   // SIT1 to SIT5
  std::array<double, 8> Aplicacion{};  // APL1 to APL8
  double Nominal = 0;                  // NOMI
  int Participaciones = 0;             // PAR
  QList<TSocioDocumento> Socios;
  // What the standard texts take of the company's parameters: its name,
  // its address line and its form of administration.
  QString Nombre, Direccion;
  int FormaAdministracionEmpresa = 0;
};

TDatosDocumentoCuentas LeerDatosDocumentoCuentas(const QString& Periodo);

// The legal form of TipoEmpresa ("Sociedad Limitada"...); empty for 0, 4
// and above 8.
QString FormaJuridicaDocumento(int TipoEmpresa);
// The form of administration of DIG ("administrador único"...); empty
// for any other code.
QString FormaAdministracionDocumento(int Forma);
// The two presentation paragraphs ("PAR1", "PAR2") of TIPPRE; the paper
// one ends with the page count.
QPair<QString, QString> ParrafosPresentacionDocumento(int Presentacion, int Paginas);
// The address: the street type, the street and the number, then the
// staircase, floor and door that are given, each followed by one blank.
QString DireccionDocumento(const TDatosDocumentoCuentas& D);
// The administrators' names and tax ids ("A", "A y B", "A, B y C"), the
// president and the secretary (the last flagged one).
struct TFirmantesDocumento {
  QString Nombres, Nifs, Presidente, Secretario;
};
TFirmantesDocumento FirmantesDocumento(const QList<TSocioDocumento>& Socios);

// The 42 marks and their texts, in the order they are replaced; Ano is the
// year ("EJER") and Fecha (yyyymmdd) the date written in words ("FECHA").
QList<QPair<QString, QString>> CamposDocumento(const TDatosDocumentoCuentas& D, int Ano, int Fecha);

// The date "FECHA" takes: the certification's date of the closing data,
// today when it has none.
int FechaCamposDocumento(const TDatosDocumentoCuentas& D);

// Reads the period's data and replaces every mark of the document open in
// Word. The replacements' results are not looked at: every mark is tried.
void CamposDocumentoCuentas(const TWord& Word, const QString& Periodo, int Ano, int Fecha);

// ---- The standard texts of the certification and the notes ----

// The certification's texts by item: "EtiPresentacion" (the
// administrators and the company), "EtiTexto1" to "EtiTexto6" and, for a
// loss, "EtiTexto7". Presentacion chooses text 4 (1 paper, 2 digital
// support, 3 telematic) and Paginas ends its paper form; FechaFin
// (yyyymmdd) is the period's last day that text 3 names.
QMap<QString, QString> TextosCertificacion(const TDatosDocumentoCuentas& D, int Ano, int Presentacion, int Paginas,
                                           int FechaFin);
// The warning of a certification whose meeting, issue or drawing-up date
// is not stored.
bool FaltanFechasCertificacion(const TDatosDocumentoCuentas& D);

// The notes' texts; with DosPuntos the corporate purpose follows "objeto
// social" after a colon (the issue's form).
struct TTextosMemoria {
  QString Presentacion, Identificacion, Actividad, FondosPropios, Comparabilidad;
};
TTextosMemoria TextosMemoria(const TDatosDocumentoCuentas& D, int Ano, bool DosPuntos);
// The corporate purpose as the notes print it: control characters and
// trailing blanks removed.
QString ObjetoSocialMemoria(const QString& Objeto);

// ---- The personalised documents ----

// The folder of the user's own templates: the data disk and root +
// "DUVURO/DATOS", whatever the engine.
QString CarpetaPlantillasUsuario();
// The template of the certification (Memoria false) or the notes: the
// user's (Usuario + ".DOC" in that folder) when a name is given, else the
// program's of the year band and format ("CERTIFPB", "CERTIFPP" for a
// loss, "CERTIFAB", "CERTIFAP"; "MEMORIAP", "MEMORIAA") beside the report
// projects. Empty when the user's name is not a plain file name.
QString PlantillaDocumentoCuentas(bool Memoria, int AnoEjercicio, bool Pyme, double Resultado, const QString& Usuario);
// The notes' user template: SOPIV4 of record 14 of file 12, read now;
// empty without the record.
QString PlantillaMemoriaUsuario();

enum class TGeneracionDocumento { Generado, SinPlantilla, Error };
// Makes the document Destino from the template: copied, opened, every
// mark merged for the period, saved, each step told to Paso with the
// progress line of the notes (Memoria) or the certification. A step that fails removes the
// half-made document, so that the next run makes it again.
TGeneracionDocumento GenerarDocumentoCuentas(bool Memoria, const QString& Plantilla, const QString& Destino, const QString& Periodo,
                                             int Ano, const std::function<void(const QString&)>& Paso = {});
