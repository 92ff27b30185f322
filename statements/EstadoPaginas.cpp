#include "statements/EstadoPaginas.h"

#include <algorithm>

#include <QLabel>
#include <QScrollArea>
#include <QScrollBar>
#include <QToolButton>

#include "accounting/ParametrosEmpresa.h"
#include "accounting/Periodos.h"
#include "app/Aplicacion.h"
#include "app/AlturaVentanas.h"
#include "app/DatosPrincipal.h"
#include "app/PasoPantalla.h"
#include "common/Errores.h"
#include "common/Mensajes.h"
#include "controls/Entrada.h"
#include "data/Importes.h"
#include "recordbar/Barra.h"
#include "recordbar/EntradaConsulta.h"
#include "statements/ImpresionIngresosGastos.h"
#include "statements/PaginasImagen.h"
#include "statements/data/CalculoIngresosGastos.h"
#include "statements/data/PaginasPantalla.h"

namespace {

bool BotonActivo(const TBarra* Barra, int Numero) {
  const QToolButton* b = Barra->Icono(Numero);
  return b && b->isEnabled();
}

QStringList NombresTotales(const TMiembroEstado& m) {
  QStringList r;
  for (const TTotalMiembro& t : m.Totales) r << t.Nombre;
  return r;
}

bool Marcado(const TEntrada* Casilla) { return Casilla->Text().trimmed() == QLatin1String("*"); }

}  // namespace

TFEstadoPaginas::TFEstadoPaginas(const TMiembroEstado& Miembro, const TDisposicionPaginas& Disposicion,
                                 QWidget* Propietario)
    : TFEstadoDocumento(Miembro, Propietario) {
  Actividad->setToolTip(QStringLiteral("Actividad"));
  const int alto = AlturaVentana(Disposicion.TipoAltura, false);
  if (alto > 0) resize(width(), alto);
  Paginas = new TPaginasImagen(*this, Disposicion, NombresTotales(Miembro), Miembro.LongitudNota, this);
  Paginas->Contenedor->setGeometry(4, 100, Disposicion.Ancho + 24, height() - 104);
  for (TEntrada* c : Paginas->Casillas()) RegistrarCampo(c);
  EtiquetasActual = Paginas->AnoActual;
  EtiquetasAnterior = Paginas->AnoAnterior;
  EtiquetasNotas = Paginas->EtiquetasNotas;
  if (Disposicion.AnchoVentana > 0) {
    // A window of its own width: the options in three rows within it, the
    // pages below them.
    resize(Disposicion.AnchoVentana, height());
    SoloActual->move(540, 44);
    Fechalistado->move(270, 70);
    AnteriorCompleto->move(540, 70);
    Actividad->move(8, 96);
    Doble->move(540, 96);
    Paginas->Contenedor->setGeometry(4, 124, std::min(Disposicion.Ancho + 24, width() - 8), height() - 128);
  }
  // The hidden breakdown boxes: amounts that recompute the totals, on no
  // page and outside the column operations.
  auto* ocultas = new QWidget(this);
  ocultas->setObjectName(QStringLiteral("CasillasOcultas"));
  ocultas->setVisible(false);
  for (const TLineaMiembro& l : Miembro.Lineas) {
    if (!l.Oculta) continue;
    for (const char* c : {"AC", "AN"}) {
      auto* e = new TEntrada(this, ocultas,
                             {.Name = l.Nombre + QLatin1String(c), .Barra = 1, .Tipo = TEntradaTipo::Importe,
                              .LongitudEdit = 12, .Titulo = QString(), .TituloEsp = 0, .Visible = false});
      e->Moneda = MEEuros;
      RegistrarCampo(e);
    }
  }
  // The on-screen pages lie in the pack's print folder.
  QString carpeta = Miembro.CarpetaImpresion;
  carpeta.replace(QLatin1Char('\\'), QLatin1Char('/'));
  while (carpeta.startsWith(QLatin1Char('/'))) carpeta.remove(0, 1);
  Paginas->CargarImagenes(Miembro.Descarga, carpeta);
  NoGraficos = Paginas->NoGraficos;
  SoloActual->OnChange = [this](QObject*) {
    AnteriorCompleto->setVisible(!Marcado(SoloActual));
    AnteriorCompletoChange();
  };
  AnteriorCompleto->OnChange = [this](QObject*) { AnteriorCompletoChange(); };
  if (!Miembro.FlujoDocumento)
    Actividad->OnSalidaconCambio = [this](QObject*) {
      // Only the definitions again and the sums, with no new dates.
      CalcularDesdeContabilidad();
    };
}

int TFEstadoPaginas::Pagina() const { return Paginas->Pagina; }

void TFEstadoPaginas::PrimeraVez() {
  TFEstadoDocumento::PrimeraVez();
  // The mode without ledger hides the options but, on the normal
  // statements, not the D-mark choice.
  if (!(Miembro().FlujoDocumento && SinContabilidad())) Doble->setVisible(ParametrosActual().AccesoaB);
  // The options re-laid around the fields shown: the period's description
  // takes the room a hidden field leaves, and the fields after it on its
  // row move by as much (never out of the window).
  int cambio = 0;
  QList<QWidget*> campos;
  if (Actividad->isVisible() && !Doble->isVisible()) {
    cambio = Doble->ComboWidth();
    campos = {FechaFinal, Fechalistado, SoloActual, AnteriorCompleto, Actividad};
  } else if (!Actividad->isVisible()) {
    cambio = 220 - Periodo->WidthSalida();
    campos = {FechaFinal, Fechalistado, SoloActual, AnteriorCompleto};
  }
  const int finPeriodo = Periodo->x() + Periodo->width();
  QList<QWidget*> detras;
  int derecha = 0;
  for (QWidget* w : campos)
    if (w->y() == Periodo->y() && w->x() >= finPeriodo) {
      detras << w;
      derecha = std::max(derecha, w->x() + w->width());
    }
  cambio = std::min(cambio, width() - 8 - derecha);
  if (cambio != 0) {
    Periodo->setWidthSalida(Periodo->WidthSalida() + cambio);
    for (QWidget* w : detras) w->move(w->x() + cambio, w->y());
  }
}

void TFEstadoPaginas::CargarPeriodo() {
  TFEstadoDocumento::CargarPeriodo();
  Paginas->VisualizarNotas(EjercicioCerrado);
  for (QLabel* l : EtiquetasNotas) l->setVisible(EjercicioCerrado);
}

void TFEstadoPaginas::LimpiarImportes() { Limpiar(); }

void TFEstadoPaginas::VisualizarCasillasAnterior(bool Visible) { Paginas->VisualizarCasillasAnterior(Visible); }

void TFEstadoPaginas::VisualizarCasillas(const QString& Columna, bool Visible) {
  if (Columna == QLatin1String("NO"))
    Paginas->VisualizarNotas(Visible);
  else if (Columna == QLatin1String("AN"))
    Paginas->VisualizarCasillasAnterior(Visible);
}

void TFEstadoPaginas::AnteriorCompletoChange() {
  if (NoPasar) return;
  Recalcular();
  const TPeriodosLeidos p = PeriodoActual();
  VisualizarCasillasAnterior(!p.PeriodoAnterior.isEmpty() && !Marcado(SoloActual));
}

void TFEstadoPaginas::Barra1Funcion(int Funcion) {
  if (Paginas->Funcion(Funcion)) return;
  if (Miembro().FlujoDocumento && Funcion != 13) {
    TFEstadoDocumento::Barra1Funcion(Funcion == 9 ? 0 : Funcion);
    // Page 1 at its top after a save or a delete.
    if ((Funcion == 1 || Funcion == 2) && Paginas && Paginas->Contenedor) {
      Paginas->MostrarPagina(1, QString());
      Paginas->Contenedor->verticalScrollBar()->setValue(0);
    }
    return;
  }
  const bool vacio = Periodo->Valor().toString().trimmed().isEmpty();
  switch (Funcion) {
    case 1:
      if (vacio || !ComprobarBalance()) return;
      if (GrabarDocumento()) {
        Barra1->ActivarIcono(2);
        Barra1->SacarGraficoIcono(2, QStringLiteral("Borrado"));
        Barra1->CambiarTextoFuncion(2, QStringLiteral("Borrar documento"));
      }
      Periodo->Foco();
      return;
    case 2:
      if (vacio) return;
      if (!BorrarDocumentoConfirmado(Miembro().ConfirmacionBorrado, Periodo->Valor().toString().trimmed(), Documento))
        return;
      Barra1->DesactivarIcono(2);
      Barra1->CambiarTextoFuncion(2, QString());
      LimpiarImportes();
      Periodo->setValor(QString());
      Periodo->Foco();
      return;
    case 5:
    case 6:
    case 7:
      if (vacio || !ComprobarBalance()) return;
      // A storable exercise is stored first, so that what prints is what
      // is stored.
      if (BotonActivo(Barra1, 1) && !GrabarDocumento()) return;
      if (BotonActivo(Barra1, 1)) {
        Barra1->ActivarIcono(2);
        Barra1->SacarGraficoIcono(2, QStringLiteral("Borrado"));
        Barra1->CambiarTextoFuncion(2, QStringLiteral("Borrar documento"));
      }
      Formato = Funcion - 3;
      ListarModelo();
      return;
    case 13:
      if (!SinContabilidad()) AbrirDefinicionesPaginas();
      return;
    default:
      return;
  }
}

void TFEstadoPaginas::AbrirDefinicionesPaginas() {
  Periodo->setValor(QString());
  LimpiarImportes();
  TPasoPantalla paso;
  paso.NumeroPaso = Miembro().Paso;
  if (TAplicacion* a = ObtenerAplicacion()) a->EntrarenOpcion(104, paso);
}

void TFEstadoPaginas::ListarIngresosGastosPaginas(const TMiembroIngresosGastos& Ingresos,
                                                  const QMap<int, double>& Actual, const QMap<int, double>& Anterior,
                                                  const QMap<int, QString>& Notas) {
  TListadoIngresosGastos l;
  l.Miembro = &Ingresos;
  l.Descarga = Miembro().Descarga;
  l.Carpeta = Miembro().CarpetaImpresion;
  l.Fondo = Miembro().Fondo + QStringLiteral(".JPG");
  l.Actual = Actual;
  l.Anterior = Anterior;
  l.Notas = Notas;
  l.Ano = AnoActual;
  // Never a year left from an earlier load.
  if (!Marcado(SoloActual) && AnoActual > 2008 && ExisteAnterior && FechaInicialAnterior != 0)
    l.AnoAnterior = AnoAnterior;
  l.Formato = Formato;
  l.NombreCorreo = Miembro().NombrePdf + QString::number(AnoActual);
  l.AsuntoCorreo = Miembro().AsuntoCorreo + Periodo->Valor().toString().trimmed();
  ListarIngresosGastos(l);
}

void TFEstadoPaginas::CalcularIngresosGastos(const TMiembroIngresosGastos& Ingresos, bool Contabilidad) {
  // Typed amounts and notes give way to the calculation.
  Limpiar();
  const QString codigo = Periodo->Valor().toString().trimmed();
  TAplicacion* a = ObtenerAplicacion();
  TColumnasIngresosGastos columnas;
  if (a && !codigo.isEmpty() && Contabilidad) {
    TSeleccionIngresosGastos s = SeleccionIngresosGastos(codigo);
    std::optional<TSeleccionIngresosGastos> anterior;
    if (ExisteAnterior) {
      anterior = s;
      anterior->Periodo = EjercicioAnterior;
      anterior->FechaInicial = FechaInicialAnterior;
      anterior->FechaFinal = FechaFinalAnterior;
    }
    try {
      columnas = ::CalcularIngresosGastos(*a, Ingresos, s, anterior, BDAnterior, ParametrosActual().DigitosPlan);
    } catch (const ErrorPrograma& e) {
      MensajeAviso(e.Mensaje());
      return;
    }
  }
  if (ExisteAnterior && EjercicioCerrado) TraspasarNotasAnterior();
  for (const auto& [columna, c] :
       {std::pair{QStringLiteral("AC"), columnas.Actual}, {QStringLiteral("AN"), columnas.Anterior}})
    for (auto it = c.cbegin(); it != c.cend(); ++it)
      setImporte(NombreCasillaIngresosGastos(Ingresos, it.key(), columna), it.value());
  CalcularTotales();
}

void TFEstadoPaginas::FechaFinalIngresosGastos() {
  const QString codigo = Periodo->Valor().toString().trimmed();
  if (codigo.isEmpty()) return;
  VaciarAnteriorCompleto();
  // The field and the series summed agree.
  Actividad->setValor(0);
  if (LeerPeriodo(codigo)) EjercicioCerrado = PeriodoActual().DocumentoCierre != 0;
  Recalcular();
}
