#pragma once
// The statement pages of the paper annual accounts: the presentation
// request, the identification cover, the environmental declaration, the
// own-shares model, the balance sheet, the profit and loss account and the
// statement of changes in equity, each printed from the saved documents
// (file 410), the closing data (file 414) and the company's people (file
// 33) over its report of the period's project. The texts of every page are
// worked out by pure functions (the Textos* below) and then set on the
// page by the page steps, which the issue runs in its production order.

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

#include "data/Condiciones.h"
#include "filing/data/EmisionCuentas.h"

struct TParametrosActual;

// How a text reaches its page: by its exact name (an item the page lacks
// is told by the report layer), on every item whose name begins so, or as
// a named text that a page without it simply does not show.
enum class TModoTexto { Nombre, Prefijo, Libre };
struct TTextoPagina {
  TModoTexto Modo = TModoTexto::Nombre;
  QString Nombre;
  QString Texto;
  bool operator==(const TTextoPagina&) const = default;
};
using TTextosPagina = QList<TTextoPagina>;

// The text a page gets for a name (the last one set), empty when none.
QString TextoDePagina(const TTextosPagina& Textos, const QString& Nombre);
// Whether the page gets a text of that name at all.
bool TieneTexto(const TTextosPagina& Textos, const QString& Nombre);

// A row of a saved document: box, amount and text.
struct TFilaPagina {
  int Casilla = 0;
  double Importe = 0;
  QString Texto;
};
// The rows of a document of the period in box order. Engine errors reach
// the caller.
QList<TFilaPagina> LeerFilasPagina(const QString& Periodo, int Documento);
// The conditions of the reads, every value bound: a document's rows, the
// company's people (COD 1) and a period's closing data.
TCadenaFiltro FiltroFilasPagina(const QString& Periodo, int Documento);
TCadenaFiltro FiltroPersonasCuentas();
TCadenaFiltro FiltroCierrePaginas(const QString& Periodo);

// ---- Statements ----

// Page 1 to 3 of the balance sheet (SME document 5, abridged 7): the years,
// "X" in "EtiEuros" on page 1, and the lines of the page.
TTextosPagina TextosBalanceCuentas(const QList<TFilaPagina>& Filas, bool Pyme, int Pagina, int AnoInicio,
                                   bool Comparativo);
// The profit and loss account (SME document 4 lines 1 to 28, abridged 6
// lines 1 to 29).
TTextosPagina TextosPerdidasCuentas(const QList<TFilaPagina>& Filas, bool Pyme, int AnoInicio, bool Comparativo);
// A page of the equity grid: SME document 2 over five pages, the
// abridged part B (document 1) over six. Every box of the document is
// read, however many there are.
TTextosPagina TextosPatrimonioCuentas(const QList<TFilaPagina>& Filas, bool Pyme, int Pagina, int AnoInicio);
// The abridged part A (document 3).
TTextosPagina TextosPatrimonioACuentas(const QList<TFilaPagina>& Filas, int AnoInicio, bool Comparativo);
// The column range of a page of the equity grid; {0, 0} past the last page.
QPair<int, int> ColumnasPatrimonio(bool Pyme, int Pagina);
int PaginasPatrimonio(bool Pyme);

// ---- Identity pages ----

// A person of file 33 as the pages read them.
struct TPersonaCuentas {
  QString Nombre;  // NOMCOM
  QString NIF;
  QString TipoVia, NombreVia, NumeroVia, Escalera, Piso, Puerta;
  int Postal = 0;
  QString Poblacion, Provincia, Telefono, Fax, EMail;
  bool Administrador = false;
  bool Presentante = false;
};
// The people of the company (COD 1) in the order of COD, NUM.
QList<TPersonaCuentas> LeerPersonasCuentas();
// The presenter's address: street type, a blank, the street, then ", "
// before each of number, staircase, floor and door that is not empty.
QString DomicilioPersona(const TPersonaCuentas& Persona);

// The closing data of one period (file 414) as the covers print them.
struct TCierrePaginas {
  double Fijo = 0, NoFijo = 0, Discapacidad = 0;
  double HombresFijo = 0, HombresNoFijo = 0, MujeresFijo = 0, MujeresNoFijo = 0;
  QString Observaciones;
  int Paginas = 0;
  bool Micro = false;
};
// The record of a period in file Fichero (414, or the other database's
// 8414); none when it has none.
std::optional<TCierrePaginas> LeerCierrePaginas(const QString& Periodo, int Fichero = 414);
// The previous period's record: from the same company when BDAnterior is
// empty, else from that accounting database attached for the read; none
// when it cannot be attached or holds no record.
std::optional<TCierrePaginas> LeerCierreAnteriorPaginas(const QString& PeriodoAnterior, const QString& BDAnterior);

// What the identity pages read of the issue.
struct TDatosIdentidad {
  bool Pyme = false;
  int AnoInicio = 0, MesInicio = 0, DiaInicio = 0, AnoFin = 0, MesFin = 0, DiaFin = 0;
  bool Comparativo = false;
  bool ConPeriodoAnterior = false;
  int AnoInicioAnt = 0, MesInicioAnt = 0, DiaInicioAnt = 0, AnoFinAnt = 0, MesFinAnt = 0, DiaFinAnt = 0;
  int TotalPaginas = 0;
};
TDatosIdentidad DatosIdentidad(const TEmisionCuentas& E);

// The presentation request; the presenter is the first person marked so.
TTextosPagina TextosSolicitudCuentas(const TParametrosActual& P, const TDatosIdentidad& D,
                                     const QList<TPersonaCuentas>& Personas);
// The text of "EtiOtras" of a company type (empty for the others).
QString OtrasTipoEmpresa(int TipoEmpresa);
// The cover: up to 2009 (Desde2010 false, the previous period's closing
// data not read) and from 2010.
TTextosPagina TextosPortadaCuentas(const TParametrosActual& P, const TDatosIdentidad& D, bool Desde2010,
                                   const std::optional<TCierrePaginas>& Cierre,
                                   const std::optional<TCierrePaginas>& Anterior);
// The environmental declaration: "X" in "EtiSi" when document 24 holds an
// amount, else in "EtiNo"; the administrators in order (more than six: the
// sixth item shows the last).
TTextosPagina TextosMedioambientalCuentas(const TParametrosActual& P, int AnoInicio, bool ConImportes,
                                          const QList<TPersonaCuentas>& Personas);
// The own-shares model.
TTextosPagina TextosAutocarteraCuentas(const TParametrosActual& P, int AnoInicio);

// ---- Page steps ----

// The page pictures Raiz + page number + ".JPG", pages 1 to Paginas.
QStringList ImagenesPaginas(const QString& Raiz, int Paginas);
// The steps of these pages by name ("GenerarSolicitud" ...), each with its
// progress line, report, pictures, numbered pages and part file.
QHash<QString, TPasoCuentas> PasosPaginasCuentas();
// The report and the page pictures of a step for an issue (tests and the
// steps): the report name and one picture per page.
struct TInformePaso {
  QString Informe;
  QStringList Imagenes;
  QString Fichero;
  bool Numeradas = true;
  bool Empresa = true;  // "EtiNif" and the two name lines set by the frame
};
TInformePaso InformePasoCuentas(const QString& Paso, const TEmisionCuentas& E);
// The texts a step sets on each of its pages for the issue (in page order),
// read from the company's data.
QList<TTextosPagina> TextosPasoCuentas(const QString& Paso, const TEmisionCuentas& E);
