/*
 * Fills a Word template with the accounts and amounts of a customised book, then shows it, prints
 * it or converts it to PDF. Barra1Funcion reads the period, the previous one and the book, works
 * on a copy of the template in the temporary folder, sums both years and replaces the marks. The
 * period also sets the application's currency, which FormActivate sets again when the window is
 * activated. FechaInicial has no field on the screen: it follows the period and is kept between
 * handlers as a member.
 */
#include "links/P186.h"

#include <QDir>
#include <QEvent>
#include <QFile>
#include <QFileInfo>
#include <exception>

#include "accounting/EmpresaAdjunta.h"
#include "accounting/LibroPersonalizado.h"
#include "accounting/ParametrosEmpresa.h"
#include "accounting/VentanaProceso.h"
#include "app/Aplicacion.h"
#include "app/DocumentosWord.h"
#include "common/Errores.h"
#include "common/Mensajes.h"
#include "common/ServiciosEscritorio.h"
#include "controls/Entrada.h"
#include "ledger/books/CamposLibros.h"
#include "platform/rtl/Reloj.h"
#include "platform/win/Rutas.h"
#include "recordbar/Barra.h"
#include "recordbar/BotonesBarra.h"
#include "recordbar/EntradaConsulta.h"
#include "recordbar/ManejadoresPantalla.h"

namespace {

const char* const kSinWord = "Para realizar este proceso es necesario el procesador de textos WORD";

// A period of file 20: first and last day, currency, previous period and
// the database that keeps it.
struct TPeriodoLibro {
  // Tells a period that was found from the zeroes and empty texts of one that was not.
  bool Existe = false;
  int Inicio = 0, Fin = 0, Moneda = 0;
  QString Anterior, BDAnterior;
};

// A blank or unknown code returns the defaults with Existe false, which the handlers of the screen
// test before they take over dates or currency.
TPeriodoLibro LeerPeriodoLibro(const QString& Codigo) {
  TPeriodoLibro p;
  if (Codigo.trimmed().isEmpty()) return p;
  const QList<TFilaDatos> f = LeerFilasFicheroCampos(20, QString(), QStringLiteral("COD,INI,FIN,MON,ANT,BDANT"), 0,
                                                     Igual(QStringLiteral("COD"), Codigo.trimmed()));
  if (f.isEmpty()) return p;
  p.Existe = true;
  p.Inicio = f.first().value(QStringLiteral("INI")).toInt();
  p.Fin = f.first().value(QStringLiteral("FIN")).toInt();
  p.Moneda = f.first().value(QStringLiteral("MON")).toInt();
  p.Anterior = f.first().value(QStringLiteral("ANT")).toString().trimmed();
  p.BDAnterior = f.first().value(QStringLiteral("BDANT")).toString().trimmed();
  return p;
}

// A file name from a record must be a plain name, or it counts as missing.
bool NombrePlano(const QString& Nombre) {
  // The name is appended to the template folder's path, so a separator or a dot name would lead
  // out of it: ..\X.DOC is refused, while X.DOC passes.
  return !Nombre.isEmpty() && Nombre != QLatin1String(".") && Nombre != QLatin1String("..") &&
         !Nombre.contains(QLatin1Char('/')) && !Nombre.contains(QLatin1Char('\\'));
}

}  // namespace

TF186::TF186(QWidget* Propietario) : TFormulario(Propietario) {
  setObjectName(QStringLiteral("F186"));
  setWindowTitle(QStringLiteral("Listado de planes de cuentas personalizados"));
  setTag(186);
  resize(560, 180);
  Barra1 = new TBarra(this, this, {.Name = QStringLiteral("Barra1")});
  Periodo = CampoPeriodoSeleccionLibro(this, QStringLiteral("Ejercicio"), 10, 55, 100);
  FechaFinal = CampoFechaLibro(this, this, "FechaFinal", QStringLiteral("    A la fecha"), 10, 85, 100);
  Fichero = new TEntradaConsulta(this, this,
                                 {.Name = QStringLiteral("Fichero"), .Left = 10, .Top = 115, .Barra = 1,
                                  .FicheroSalida = 452, .CampoEntrada1 = QStringLiteral("FIC"),
                                  .CampoSalida1 = QStringLiteral("NOM"), .CamposGrid = QStringLiteral("FIC,NOM"),
                                  .Mayusculas = true, .LongitudEdit = 8, .Titulo = QStringLiteral("Tipo de Libro"),
                                  .TituloEsp = 100, .WidthEntrada = 90, .WidthSalida = 250});
  if (TAplicacion* a = ObtenerAplicacion()) Barra1->setAplicacion(a);
  Barra1->Aplicar({.Name = QStringLiteral("Barra1"),
                   .Botones = BotonesFunciones({QStringLiteral("BAR14*Visualizar documento Word"),
                                                QStringLiteral("Listado*Imprimir Documento"),
                                                QStringLiteral("BAR6*Generación de Fichero PDF")}),
                   .CampoFoco = Periodo,
                   .Construir = true});
  Barra1->OnFuncion = [this](QObject*, int Funcion) { Barra1Funcion(Funcion); };
  Periodo->OnSalidaconCambio = [this](QObject*) { PeriodoSalidaconCambio(); };
  Fichero->OnSalidaconCambio = [this](QObject*) { PeriodoSalidaconCambio(); };
  for (TEntradaConsulta* c : {Periodo, Fichero}) c->RefrescarFicherosTemporales();
  OnShow = MostrarVentana;
  OnClose = ConfirmarCierreVentana;
  Loaded();
}

// The base class handles the event first and its result is returned unchanged; setting the
// currency is an addition to that.
bool TF186::event(QEvent* Evento) {
  const bool r = TFormulario::event(Evento);
  if (Evento->type() == QEvent::WindowActivate && Activada()) FormActivate();
  return r;
}

// Moneda belongs to the application, not to this screen, hence the repeated setting. A MON of 1
// gives pesetas and any other value euros; an unknown period leaves it alone.
void TF186::MonedaDelPeriodo() {
  const TPeriodoLibro p = LeerPeriodoLibro(Periodo->Text());
  if (!p.Existe) return;
  if (TAplicacion* a = ObtenerAplicacion()) a->Moneda = p.Moneda == 1 ? MoPesetas : MoEuros;
}

void TF186::FormActivate() {
  if (!Periodo->Text().trimmed().isEmpty()) MonedaDelPeriodo();
}

void TF186::PrimeraVez() {
  const TParametrosActual& p = ParametrosActual();
  Periodo->setValor(p.PeriodoDefecto);
  // Kept by hand because no field holds it. A start of 0 is replaced later by the period's own
  // when the book is generated.
  FechaInicial = p.InicioDefecto;
  FechaFinal->setValor(p.FinalDefecto);
  FormActivate();
  PrimerPaso = true;
  Periodo->Foco();
}

void TF186::PeriodoSalidaconCambio() {
  const TPeriodoLibro p = LeerPeriodoLibro(Periodo->Text());
  if (!p.Existe) return;
  FechaInicial = p.Inicio;
  FechaFinal->setValor(p.Fin);
  MonedaDelPeriodo();
}

void TF186::Barra1Funcion(int Funcion) {
  // The three functions are the bar's buttons in the order of their list: view, print and PDF.
  if (Funcion < 1 || Funcion > 3) return;
  TAplicacion* a = ObtenerAplicacion();
  const QString periodo = Periodo->Text().trimmed();
  const QString libro = Fichero->Text().trimmed();
  const int fechaFinal = FechaFinal->Valor().toInt();
  if (periodo.isEmpty() || fechaFinal == 0 || libro.isEmpty() || !a) {
    MensajeAviso(QStringLiteral("Faltan datos para generar listado"));
    return;
  }
  try {
    // These are members and keep the values of an earlier run, so they are reset before the
    // previous period is looked up.
    ExisteAnterior = false;
    AnoAnterior = 0;
    const TPeriodoLibro actual = LeerPeriodoLibro(periodo);
    MonedaDelPeriodo();
    if (actual.Existe && FechaInicial == 0) FechaInicial = actual.Inicio;
    // Dates are whole numbers of year, month and day: 20241231 / 10000 gives 2024.
    AnoActual = actual.Fin / 10000;
    TPeriodoLibro anterior;
    if (!actual.Anterior.isEmpty()) {
      // Says that a previous period is named, not that its record was found; without the record
      // both of its dates stay 0.
      ExisteAnterior = true;
      EjercicioAnterior = actual.Anterior;
      FechaInicialAnterior = FechaFinalAnterior = 0;
      anterior = LeerPeriodoLibro(actual.Anterior);
      if (anterior.Existe) {
        FechaInicialAnterior = anterior.Inicio;
        AnoAnterior = anterior.Fin / 10000;
        // Puts the day and month of the closing date into the previous year, so that equal spans
        // are compared. With 20240315 and a previous period ending in 2023 this is 2023 * 10000 +
        // 3 * 100 + 15 = 20230315.
        FechaFinalAnterior = AnoAnterior * 10000 + (fechaFinal / 100 % 100) * 100 + fechaFinal % 100;
      }
    }
    const QList<TFilaDatos> libros = LeerFilasFicheroCampos(452, QString(), QStringLiteral("FIC,NOM,TIPLIB,PLANTI"), 0,
                                                            Igual(QStringLiteral("FIC"), libro));
    // A book without a record gets an empty template name, which NombrePlano turns down below.
    const QString planti = libros.isEmpty() ? QString() : libros.first().value(QStringLiteral("PLANTI")).toString().trimmed();
    const int tipoLibro = libros.isEmpty() ? 1 : libros.first().value(QStringLiteral("TIPLIB")).toInt();
    const QString plantilla =
        RutaPlataforma(a->DiscoPrograma + a->RutaRaiz + QStringLiteral("\\DUVURO\\PLANTI\\") + planti);
    if (!NombrePlano(planti) || !QFileInfo(plantilla).isFile()) {
      MensajeAviso(QStringLiteral("No se ha podido localizar el fichero Word con la plantilla"));
      return;
    }
    const int digitos = ParametrosActual().DigitosPlan;
    // Declared outside the block because the document outlives the progress window, which is
    // destroyed at the block's end, before the result is shown or printed.
    TWord word;
    {
      const TVentanaProceso ventana(QStringLiteral("Generando documento Word"), false);
      word = AbrirWord();
      const QDateTime ahora = AhoraReloj();
      const QString extension = QFileInfo(planti).suffix();
      // Joins the book code, the last digit of the month, and day, minute and second in two digits
      // each. BALANCE on 7 November at 10:05:09 gives BALANCE1070509 plus the template's
      // extension.
      const QString nombre = libro + QString::number(ahora.date().month() % 10) +
                             QStringLiteral("%1%2%3")
                                 .arg(ahora.date().day(), 2, 10, QLatin1Char('0'))
                                 .arg(ahora.time().minute(), 2, 10, QLatin1Char('0'))
                                 .arg(ahora.time().second(), 2, 10, QLatin1Char('0')) +
                             (extension.isEmpty() ? QString() : QLatin1Char('.') + extension);
      QDir().mkpath(RutaPlataforma(a->RutaTemporales));
      Documento = QDir(RutaPlataforma(a->RutaTemporales)).filePath(nombre);
      // QFile::copy does not overwrite, so a leftover with the same name would make the copy fail.
      QFile::remove(Documento);
      // AbrirDocumentoWord returns true on failure, and it is not tried when the copy itself
      // failed.
      if (!QFile::copy(plantilla, Documento) || AbrirDocumentoWord(word, Documento)) {
        QFile::remove(Documento);
        CerrarWord(word);
        MensajeAviso(QString::fromUtf8(kSinWord));
        return;
      }
      ActualizarMensajeProceso(QStringLiteral("Asignando cuentas del Libro"));
      TLibroPersonalizado l = AsignarCuentasLibro(tipoLibro, libro);
      QString mensaje;
      // The accounts with entries in the chosen dates are checked before anything is summed. If
      // the check fails, Word is closed ahead of the removal, as it has the copy open.
      if (!ComprobarCuentasLibro(l, CuentasConApuntesLibro(tipoLibro, FechaInicial, fechaFinal, digitos), digitos,
                                 mensaje)) {
        CerrarWord(word);
        QFile::remove(Documento);
        MensajeAviso(mensaje);
        return;
      }
      ActualizarMensajeProceso(QStringLiteral("Calculando importes ejercicio"));
      // The last argument picks the year the amounts go to: false for the current one, true for
      // the previous.
      SumarImportesLibro(l, ApuntesLibro(7, tipoLibro, FechaInicial, fechaFinal, digitos), digitos, false);
      if (ExisteAnterior) {
        if (!actual.BDAnterior.isEmpty()) {
          // The previous period is kept in another database, attached with file 7 and read here as
          // 8007. The object must live until the sum is done, since the attachment belongs to it.
          TEmpresaAdjunta otra(*a, actual.BDAnterior, {7});
          if (otra.Abierta())
            SumarImportesLibro(l, ApuntesLibro(8007, tipoLibro, FechaInicialAnterior, FechaFinalAnterior, digitos),
                               digitos, true);
        } else {
          SumarImportesLibro(l, ApuntesLibro(7, tipoLibro, FechaInicialAnterior, FechaFinalAnterior, digitos), digitos,
                             true);
        }
      }
      ActualizarMensajeProceso(QStringLiteral("Sustituyendo etiquetas"));
      // Runs after both sums, because the texts of the marks are made from the finished book.
      for (const auto& [marca, texto] : MarcasLibro(l, ParametrosActual(), fechaFinal, AnoActual, AnoAnterior))
        ReemplazarCampoWord(word, marca, texto);
    }
    if (Funcion == 1) {
      // Word stays open with the copy, so neither is cleaned up on this path.
      MostrarWord(word);
      return;
    }
    if (Funcion == 2) {
      // The result is held back until Word is closed and the copy removed, so the message does not
      // delay the cleaning up.
      const bool fallo = ImprimirWord(word);
      CerrarWord(word);
      QFile::remove(Documento);
      if (fallo) MensajeAviso(QString::fromUtf8(kSinWord));
      return;
    }
    // Saved before closing because the conversion works from the file on disk, which would
    // otherwise lack the replaced marks.
    GrabarDocumentoWord(word);
    CerrarWord(word);
    // Drops the last extension alone and stays in the same folder: BALANCE1070509.DOC becomes
    // BALANCE1070509.PDF.
    const QString pdf = QFileInfo(Documento).path() + QLatin1Char('/') + QFileInfo(Documento).completeBaseName() +
                        QStringLiteral(".PDF");
    const int r = ConvertirWordPDF(Documento, pdf);
    if (r == 0)
      AbrirDocumentoEscritorio(pdf);
    else if (r == 1) {
      QFile::remove(Documento);
      MensajeAviso(QString::fromUtf8(kSinWord));
    }
  } catch (const ErrorPrograma& e) {
    MensajeAviso(e.Mensaje());
  }
}
