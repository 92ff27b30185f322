#pragma once
// What the return screens build alike: the bars' button lists, the option
// panels above their lines, the draft's heading by declaration type, the
// year of accrual check of a line, and for the periodic returns the period
// options, the bank list of the company's tax-payment account and the
// N.R.C. notice.

#include <QString>
#include <QStringList>
#include <functional>
#include <tuple>

#include "controls/Entrada.h"
#include "listings/PanelBarra.h"
#include "recordbar/Barra.h"
#include "tax/data/ModosImpresion.h"

class QWidget;
class TClientDataSet;
class TControlDatos;
class TEntradaConsulta;
class TFormulario;
class TTabla;

// A bar's button list: the keys' functions padded to 20, then the icons
// padded to 36.
QStringList BotonesModelo(const QStringList& Claves, const QStringList& Iconos);

// A row of a return's lines as the line bar holds them, read by column:
// texts trimmed.
class TFilaLineasModelo {
 public:
  explicit TFilaLineasModelo(const TClientDataSet* Fichero) : FFichero(Fichero) {}
  QString Texto(const char* Columna) const;
  int Entero(const char* Columna) const;
  double Real(const char* Columna) const;
  double Real(const QString& Columna) const;

 private:
  const TClientDataSet* FFichero;
};
// Each row of Fichero in order; none when it is not open.
void RecorrerFilasModelo(TClientDataSet* Fichero, const std::function<void(const TFilaLineasModelo&)>& Fila);
// Each row of the lines held by the master bar Barra (its first detail).
void RecorrerLineasModelo(const TBarra* Barra, const std::function<void(const TFilaLineasModelo&)>& Fila);

// A check's refusal (its title and detail) shown; false, and nothing
// shown, when the check found nothing.
bool MostrarAvisoModelo(const QStringList& Mensaje);

// The line bar of a return with lines: delete line and new line.
QStringList BotonesLineasModelo();

// The bar of an annual summary of Modelo: save, delete, new, the paper
// form to the printer and as PDF.
QStringList BotonesResumenModelo(int Modelo);

// The bar of a periodic return: save, delete, new, recalculate and the
// previous and next period.
QStringList BotonesPeriodoModelo();

// The bar of a listing screen of the returns: the listing on screen, to
// the printer, as PDF, as Excel and by mail, functions 1 to 5.
QStringList BotonesListadosModelo();

// An option panel of its bar type at (Left, 64), as wide as its caption
// and icon.
TPanelBarra* PanelOpcionesModelo(QWidget* Padre, const QString& Nombre, const QString& Titulo, int Icono,
                                 TTipoBarra Tipo, int Left);

// The three panels of an annual summary: "Certificados", "Listado" (every
// output of a listing) and "Fichero".
struct TPanelesResumen {
  TPanelBarra* Certificados = nullptr;
  TPanelBarra* Listado = nullptr;
  TPanelBarra* Fichero = nullptr;
};
TPanelesResumen PanelesResumenModelo(QWidget* Padre);

// The checks before the certificates of a saved summary: its key given
// (FaltaClave false), not a new return, the certificates' auxiliary files
// downloaded. The first that fails is said; true when they may go on.
bool ComprobarCertificadosModelo(bool FaltaClave, bool Insertar);

// An output panel of a return at (Left, Top), 100 wide and Alto high: a
// periodic return's at 122, 40 high.
TPanelBarra* PanelSalidaModelo(QWidget* Padre, const QString& Nombre, const QString& Titulo, int Left, int Top = 122,
                               int Alto = 40);
// The listings panel of a periodic return ("PanelBarra1", "Listados", at
// 614): its options are the draft of the form, the checking listing and
// the summary of returns.
TPanelBarra* PanelListadosModelo(QWidget* Padre);

// A field of the line bar Barra on Pagina.
TEntrada* CampoLineaModelo(TFormulario* Pantalla, QWidget* Pagina, int Barra, PropiedadesEntrada p);
// A line's key column Columna (an integer), hidden at Top on Pagina.
TEntrada* ClaveLineaModelo(TFormulario* Pantalla, QWidget* Pagina, int Barra, const char* Nombre, const char* Columna,
                           int Top);

// The fiscal year of the return's key (ANO), first on the screen.
TEntrada* CampoEjercicioModelo(TFormulario* Pantalla, const QString& Nombre = QStringLiteral("Ejercicio"));
// The number of the previous declaration (DECANT) under the key, shown for
// a complementary or substitute return; named Nombre, at Left and Top.
TEntrada* CampoAnteriorModelo(TFormulario* Pantalla, const QString& Nombre = QStringLiteral("Anterior"), int Left = 8,
                              int Top = 72);
// The declaration type of the key at Left on its row, in column Columna:
// the ordinary, complementary and substitute declaration, or Opciones.
TEntrada* CampoTipoDeclaracionModelo(TFormulario* Pantalla, int Left, const QString& Columna = QStringLiteral("TIPDEC"),
                                     const QStringList& Opciones = {});
// The date of issue at Left and Top, in column Columna with the caption
// Titulo.
TEntrada* CampoFechaEmisionModelo(TFormulario* Pantalla, int Left, int Top, bool Obligatorio,
                                  const QString& Columna = QStringLiteral("FECEMI"),
                                  const QString& Titulo = QStringLiteral("Fecha emisión"));

// A bar's properties p keyed by Claves (up to four), in their order.
PropiedadesBarra ConClavesBarra(PropiedadesBarra p, const QList<TControlDatos*>& Claves);

// The bar of a return, Barra1: over file Fichero with Botones, keyed by
// Claves in their order, the focus on Foco and, when given, bound to the
// line bar Lineas.
void AplicarBarraModelo(TBarra* Barra, int Fichero, const QStringList& Botones, const QList<TControlDatos*>& Claves,
                        TControlDatos* Foco, TBarra* Lineas = nullptr);

// The handlers every periodic return gives alike: Barra1's functions,
// what follows a reading and the other processes of a save; the exits of
// the year, the period and the payment form.
template <class P>
void ConectarModeloPeriodico(P* s) {
  s->Barra1->OnFuncion = [s](QObject*, int Funcion) { s->Barra1Funcion(Funcion); };
  s->Barra1->OnDespuesdeLeer = [s](QObject*) { s->Barra1DespuesdeLeer(); };
  s->Barra1->OnOtrosProcesos = [s](QObject*) { s->Barra1OtrosProcesos(); };
  s->Ejercicio->OnSalidaconCambio = [s](QObject*) { s->EjercicioSalidaconCambio(); };
  s->Periodo->OnSalidaconCambio = [s](QObject*) { s->PeriodoSalidaconCambio(); };
  s->FormaPago->OnSalidaconCambio = [s](QObject*) { s->FormaPagoSalidaconCambio(); };
}

// The key of a periodic return as its fields hold it: the year, the
// period and the declaration type (1, the ordinary one, when none is
// chosen).
struct TClaveModelo {
  int Ano = 0;
  int Periodo = 0;
  int Tipo = 1;
};
TClaveModelo ClaveModelo(const TEntrada* Ejercicio, const TEntrada* Periodo, const TEntrada* TipoDeclaracion);

// Function 4 of a periodic return, its recalculation: never on a new
// return (Barra1 inserting); else when the user confirms that the stored
// return goes.
bool ConfirmarRecalculoModelo(const TBarra* Barra1);

// A return whose draft is an option of its "Listados" panel, with no
// button of its own on the bar: F7, the draft's key on the other returns,
// says where the draft is.
void BorradorSoloEnListados(TBarra* Barra1);

// The columns of the listing of a withholding summary's lines: line,
// tax id, name, kind, base, rate, withholding and year of accrual.
QStringList CabeceraLineasRetencion();

// A draft's record r sent where the output-mode dialog chose (Formato,
// as ModoImpresionElegido takes it), one copy, with the mail's address,
// subject and message.
template <class R>
void SalidaBorradorModelo(R& r, int Formato, const QString& Mail, const QString& Asunto, const QString& Mensaje) {
  r.ModoImpresion = ModoImpresionElegido(Formato, r.ModoImpresion);
  r.Copias = 1;
  r.eMail = Mail;
  r.Asunto = Asunto;
  r.Mensaje = Mensaje;
}

// The line bar Barra of a return with lines, bound to the return's bar
// Principal: the lines of Fichero in Tabla, keyed by the return's fiscal
// year, declaration type and line number, the focus on Foco.
void AplicarBarraLineasModelo(TBarra* Barra, TBarra* Principal, int Fichero, TTabla* Tabla, TEntrada* Ejercicio,
                              TEntrada* Tipo, TEntrada* Linea, TEntrada* Foco);

// The draft's heading of declaration type 1 to 3; empty for any other.
QString TextoTipoDeclaracion(int Tipo);

// Whether a new return of Modelo is to be calculated: never a
// complementary one (declaration type 2, whose data are typed by hand, as
// the notice says); else as the user confirms Pregunta.
bool ConfirmarCalculoModelo(int Modelo, int TipoDeclaracion,
                            const QString& Pregunta = QStringLiteral("Confirme que desea realizar el cálculo"));

// The return saved through its bar with Marca set for the save's handlers
// (an output starts once the save has committed); Marca is cleared however
// the save ends. True when it was saved.
bool GrabarConMarca(TBarra* Barra, bool& Marca);

// A year of accrual is given only when it is not the return's fiscal
// year: one equal to it is refused with the system's notice and cleared.
void ComprobarAnoDevengo(TEntrada* AnoDevengo, int Ejercicio);

// The period options of a monthly ("01 - Enero") or quarterly ("1T -
// Trimestre 1") declarant.
QStringList OpcionesPeriodoModelo(bool Mensual);
// The period options of the screens that gather the returns of several
// companies: the four quarters, a separator line, the twelve months.
QStringList OpcionesPeriodoLote();

// The key and payment fields of a periodic return: the period (PER,
// its options set by the screen), the declaration type (TIPDEC, ordinary
// or complementary) and the payment reference code (NRC).
TEntrada* CampoPeriodoModelo(TFormulario* Pantalla);
TEntrada* CampoTipoPeriodoModelo(TFormulario* Pantalla);
TEntrada* CampoNRCModelo(TFormulario* Pantalla);

// The "Cuenta de cargo" look-up of a periodic return (not stored: the
// payment's IBAN is); AnchoCodigo is the width of the list's code column.
TEntradaConsulta* CampoBancoModelo(TFormulario* Pantalla, int AnchoCodigo);

// The hidden fields of a periodic return's payment, bound to its bar: the
// account's IBAN, the day of issue and the payment entry's link (its
// accounting period, series and document).
struct TCamposPago {
  TEntrada* IBAN = nullptr;
  TEntrada* FechaEmision = nullptr;
  TEntrada* EjercicioContable = nullptr;
  TEntrada* Serie = nullptr;
  TEntrada* Documento = nullptr;
  // In that order, for the screen's own members.
  std::tuple<TEntrada*, TEntrada*, TEntrada*, TEntrada*, TEntrada*> Todos() const {
    return {IBAN, FechaEmision, EjercicioContable, Serie, Documento};
  }
};
TCamposPago CamposPagoModelo(TFormulario* Pantalla);

// The bank list Nombre ("Bancos" + model) opened for the Banco look-up
// while the screen lives; NumFichero 0 when the application could not
// open it (the list is then the screen's own).
TClientDataSet* AbrirBancosModelo(const QString& Nombre, TEntradaConsulta* Banco, int& NumFichero);

// The bank list closed (or freed when it was the screen's own).
void CerrarBancosModelo(TClientDataSet*& Bancos, TEntradaConsulta* Banco, int NumFichero);

// The company's tax-payment account appended as bank 1 (nothing when the
// company has none).
void AnadirCuentaHacienda(TClientDataSet* Bancos);

// An N.R.C. typed for a payment form that takes none: the notice, and the
// code cleared.
void RechazarNRC(TEntrada* NRC);
