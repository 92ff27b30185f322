#include "ledger/books/P78.h"

#include <QDir>
#include <QEvent>
#include <QGroupBox>
#include <QLabel>

#include "accounting/LibrosOficiales.h"
#include "accounting/ParametrosEmpresa.h"
#include "accounting/Renumeracion.h"
#include "app/Aplicacion.h"
#include "common/Errores.h"
#include "common/Mensajes.h"
#include "controls/Entrada.h"
#include "controls/OpcionesCasilla.h"
#include "controls/OrdenTabulacion.h"
#include "data/LeerCampos.h"
#include "data/LocalizarRegistros.h"
#include "ledger/books/CamposLibros.h"
#include "ledger/CamposLedger.h"
#include "recordbar/Barra.h"
#include "recordbar/BotonesBarra.h"
#include "recordbar/EntradaConsulta.h"
#include "recordbar/ManejadoresPantalla.h"

TF78::TF78(QWidget* Propietario) : TFormulario(Propietario) {
  setObjectName(QStringLiteral("F78"));
  setWindowTitle(QStringLiteral("Generación de Libros Electrónicos Oficiales"));
  setTag(78);
  resize(520, 250);
  Barra1 = new TBarra(this, this, {.Name = QStringLiteral("Barra1")});
  Periodo = CampoPeriodoLibro(this, this,
                              {.Name = QStringLiteral("Periodo"),
                               .Left = 12,
                               .Top = 48,
                               .Titulo = QStringLiteral("Ejercicio"),
                               .TituloEsp = 90});
  GrupoLibros = GrupoLedger(this, "GrupoLibros", QStringLiteral("Libros a generar"), 8, 82, 504, 150);
  EtiquetaDiario = new QLabel(QStringLiteral("LIBRO DE DIARIO"), GrupoLibros);
  EtiquetaDiario->setObjectName(QStringLiteral("EtiquetaDiario"));
  EtiquetaDiario->setGeometry(12, 20, 240, 18);
  Diario = CasillaLedger(this, GrupoLibros, "Diario", QStringLiteral("Libro de diario"), 12, 40, 220);
  EtiquetaInventario = new QLabel(QStringLiteral("INVENTARIO Y CUENTAS ANUALES"), GrupoLibros);
  EtiquetaInventario->setObjectName(QStringLiteral("EtiquetaInventario"));
  EtiquetaInventario->setGeometry(12, 66, 300, 18);
  BalanceSumasySaldos =
      CasillaLedger(this, GrupoLibros, "BalanceSumasySaldos", QStringLiteral("Balance de sumas y saldos"), 12, 86, 220);
  BalanceSituacion =
      CasillaLedger(this, GrupoLibros, "BalanceSituacion", QStringLiteral("Balance de situación ......"), 12, 108, 220);
  PerdidasyGanancias = CasillaLedger(this, GrupoLibros, "PerdidasyGanancias",
                                     QStringLiteral("Pérdidas y ganancias ....."), 260, 108, 220);
  // Each box against its caption, the boxes of the first column lined up.
  AjustarColumnaOpciones({Diario, BalanceSumasySaldos, BalanceSituacion});
  AjustarColumnaOpciones({PerdidasyGanancias});
  Barra1->Aplicar({.Name = QStringLiteral("Barra1"),
                   .Botones = BotonesFunciones({QStringLiteral("Proceso*Comenzar generación")}),
                   .CampoFoco = Periodo,
                   .Construir = true});
  Periodo->RefrescarFicherosTemporales();
  Barra1->OnFuncion = [this](QObject*, int Funcion) { Barra1Funcion(Funcion); };
  Periodo->OnSalidaconCambio = [this](QObject*) { AsignarFicheroSubcuentas(); };
  OnShow = MostrarVentana;
  OnClose = ConfirmarCierreVentana;
  Loaded();
  // Its marks are typed as its other fields are: Tab reaches them.
  CasillasEnTabulacion(this);
}

TF78::~TF78() = default;

bool TF78::event(QEvent* Evento) {
  // The first activation runs PrimeraVez inside the base's handling.
  const bool yaActivada = Activada();
  const bool r = TFormulario::event(Evento);
  if (Evento->type() == QEvent::WindowActivate && yaActivada) FormActivate();
  return r;
}

void TF78::PrimeraVez() { FormActivate(); }

void TF78::FormActivate() {
  // The books are kept in euros, on every activation.
  if (TAplicacion* a = ObtenerAplicacion()) a->Moneda = MoEuros;
  if (PrimerPaso) return;
  Periodo->setValor(ParametrosActual().PeriodoDefecto);
  AsignarFicheroSubcuentas();
  for (TEntrada* c : {Diario, BalanceSumasySaldos, BalanceSituacion, PerdidasyGanancias})
    c->setText(QStringLiteral("*"));
  PrimerPaso = true;
}

void TF78::AsignarFicheroSubcuentas() {
  const QString periodo = Periodo->Valor().toString().trimmed();
  // An unknown period leaves the file as it was.
  if (periodo.isEmpty() || !LocalizarRegistro(20, periodo)) return;
  QVariant inicio;
  LeerCampo(20, QStringLiteral("INI"), inicio);
  FicheroSubcuentas = inicio.toInt() / 10000 > 2007 ? 415 : 5;
}

void TF78::Barra1Funcion(int Funcion) {
  if (Funcion != 1) return;
  TAplicacion* a = ObtenerAplicacion();
  if (!a) return;
  try {
    RutaLibros = CarpetaLibrosOficiales(ParametrosActual().RutaLibrosOficiales, a->DiscoPrograma);
    if (RutaLibros.isEmpty()) {
      MensajeAviso(QStringLiteral("No se ha indicado correctamente la carpeta para generar los ficheros"),
                   QStringLiteral("Debe introducirse en el apartado de parámetros de la aplicación"));
      return;
    }
    // The journal lists the entries by their stored numbers, which this
    // screen does not rewrite: numbers that are not those of the date
    // order (never renumbered, or posted since) ask for the renumbering
    // before the books, and nothing is written.
    if (CasillaMarcada(Diario) && !AsientosNumeradosLibros(Periodo->Valor().toString().trimmed())) {
      MensajeAviso(QStringLiteral("Los asientos del ejercicio no están numerados en orden de fecha"),
                   QStringLiteral("Renumere los asientos en \"Renumeración de Movimientos\" antes de generar el "
                                  "libro de diario"));
      return;
    }
    Escritos.clear();
    if (CasillaMarcada(Diario) && GenerarLibroDiario()) return;
    // Each tick of the inventory book is its section.
    if (CasillaMarcada(BalanceSumasySaldos) || CasillaMarcada(BalanceSituacion) || CasillaMarcada(PerdidasyGanancias))
      GenerarInventarioCuentasAnuales();
    // What was written and where.
    if (Escritos.size() == 1) MensajeAviso(QStringLiteral("Ficheros generados: ") + Escritos[0]);
    else if (Escritos.size() == 2)
      MensajeAviso(QStringLiteral("Ficheros generados: ") + Escritos[0] + QStringLiteral(" y"), Escritos[1]);
  } catch (const ErrorPrograma& e) {
    MensajeAviso(e.Mensaje());
  }
}

namespace {

// The book of the screen's period, named only from checked parts.
bool Libro(TF78& p, QChar Letra, TLibroOficial& l) {
  TAplicacion* a = ObtenerAplicacion();
  l.Carpeta = p.RutaLibros;
  l.Periodo = p.Periodo->Valor().toString().trimmed();
  l.FicheroSubcuentas = p.FicheroSubcuentas;
  l.Nombre = a ? NombreLibroOficial(Letra, a->BDatos, l.Periodo) : QString();
  return !l.Nombre.isEmpty();
}

QString Fichero(const TLibroOficial& l) { return QDir(l.Carpeta).filePath(l.Nombre + QStringLiteral(".xlsx")); }

}  // namespace

bool TF78::GenerarLibroDiario() {
  TLibroOficial l;
  if (!Libro(*this, QLatin1Char('D'), l)) return true;
  bool guardado = false;
  const bool cancelado = ::GenerarLibroDiario(l, guardado);
  if (guardado) Escritos << Fichero(l);
  return cancelado;
}

void TF78::GenerarInventarioCuentasAnuales() {
  TLibroOficial l;
  if (!Libro(*this, QLatin1Char('I'), l)) return;
  l.SumasySaldos = CasillaMarcada(BalanceSumasySaldos);
  l.PerdidasyGanancias = CasillaMarcada(PerdidasyGanancias);
  l.BalanceInventario = CasillaMarcada(BalanceSituacion);
  if (::GenerarInventarioCuentasAnuales(l)) Escritos << Fichero(l);
}
