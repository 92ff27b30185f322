#include "tax/vat/Pantalla390.h"

#include <QFileInfo>
#include <QLabel>
#include <QScrollArea>
#include <QScrollBar>
#include <QSet>
#include <QVBoxLayout>

#include "accounting/ParametrosEmpresa.h"
#include "accounting/Periodos.h"
#include "app/AlturaVentanas.h"
#include "app/Aplicacion.h"
#include "app/DatosPrincipal.h"
#include "app/Descargas.h"
#include "app/DireccionesAEAT.h"
#include "app/DocumentosWord.h"
#include "app/PasoPantalla.h"
#include "app/SalidasInformes.h"
#include "common/Errores.h"
#include "common/FuncionesFechas.h"
#include "common/Mensajes.h"
#include "common/ServiciosEscritorio.h"
#include "controls/Entrada.h"
#include "controls/OrdenTabulacion.h"
#include "data/Condiciones.h"
#include "data/ModificarRegistros.h"
#include "listings/data/Informe.h"
#include "platform/rtl/Reloj.h"
#include "platform/win/Rutas.h"
#include "recordbar/Barra.h"
#include "recordbar/ManejadoresPantalla.h"
#include "tax/vat/CamposModelo390.h"
#include "tax/FormularioDocumentos.h"
#include "tax/PaginaModelo.h"
#include "tax/data/vat/ArrendadoresLiquidacion303.h"
#include "tax/data/vat/Borrador390.h"
#include "tax/data/vat/CeldasModelo390.h"
#include "tax/data/ModelosPDF_XML.h"
#include "tax/data/RutaFicherosAgencia.h"
#include "tax/data/vat/SalidaModelo390.h"
#include "tax/data/vat/SalidaModelo390_2014.h"

namespace {

constexpr int kAncho = 780;

QStringList Serie(const char* Prefijo, std::initializer_list<std::pair<int, int>> Rangos) {
  QStringList l;
  for (const auto& [desde, hasta] : Rangos)
    for (int n = desde; n <= hasta; ++n) l << QLatin1String(Prefijo) + QString::number(n);
  return l;
}

const QSet<int> kMarcas{1, 2, 22, 82, 83, 85, 86, 87, 89, 90};

// Length, allowed characters and upper case of the text fields.
struct TFormatoTexto {
  int Longitud = 10;
  QString Caracteres;
  bool Mayusculas = false;
};
TFormatoTexto FormatoTexto(int n) {
  if (n == 3) return {13, QStringLiteral("0123456789"), false};
  if (n >= 4 && n <= 9) return {50, {}, false};
  if (n >= 10 && n <= 15) return {1, QStringLiteral("123456"), false};
  if (n >= 16 && n <= 21) return {5, {}, false};
  if (n == 23 || n == 84 || n == 88) return {10, {}, true};
  if (n == 24) return {50, {}, true};
  if (n == 25 || n == 28 || n == 31) return {30, {}, false};
  if (n == 26) return {9, {}, false};
  if (n == 29 || n == 32) return {10, {}, false};
  if (n == 27 || n == 30 || n == 33) return {20, {}, false};
  if (n >= 46 && n <= 50) return {40, {}, true};
  if (n >= 55 && n <= 59) return {3, QStringLiteral("0123456789"), true};
  if (n >= 64 && n <= 68) return {1, QStringLiteral("EGeg"), true};
  return {};
}

QLabel* Rotulo(TPaginaModelo* Hoja, const QString& Nombre, const QRect& Caja, const QRect& Libre) {
  auto* l = new QLabel(Hoja);
  l->setObjectName(Nombre);
  l->setGeometry(Caja.isEmpty() ? Libre : Caja);
  return l;
}

QString FechaLargaDe(int Fecha) {
  if (Fecha <= 0) return QString();
  const TPartesFecha p = DescomponerFecha(Fecha);
  return QStringLiteral("%1 de %2 de %3").arg(p.Dia).arg(NombreMes(p.Mes, false)).arg(p.Ano);
}

TMoneda MonedaAplicacion() {
  const TAplicacion* a = ObtenerAplicacion();
  return a ? a->Moneda : MoEuros;
}

}  // namespace

int PantallaModelo390(int Ano) {
  if (Ano <= 0) return 0;
  if (Ano <= 2008) return 134;
  if (Ano == 2009) return 135;
  if (Ano <= 2011) return 136;
  if (Ano <= 2013) return 138;
  return 140;
}

TDestinoPeriodo390 PantallaPeriodo390(int AnoInicio, const QString& Codigo) {
  if (AnoInicio == 2009) return {135, 2009};
  if (AnoInicio == 2010 || AnoInicio == 2011) return {136, AnoInicio};
  bool numero = false;
  const int n = Codigo.trimmed().toInt(&numero);
  if (numero && (n == 2012 || n == 2013)) return {138, n};
  if (numero && n >= 2014) return {140, n};
  return {};
}

QString MensajePeriodoInexistente390() {
  return QStringLiteral("No existe el periodo indicado. Debe darlo de alta antes de grabar el modelo 390");
}

TPantalla390::TPantalla390(const TDisenoPantalla390& Diseno, QWidget* Propietario)
    : TFormulario(Propietario), Diseno(Diseno) {
  setObjectName(Diseno.Nombre);
  setWindowTitle(Diseno.Titulo);
  resize(kAncho, AlturaVentana(15, false));
  if (TAplicacion* a = ObtenerAplicacion()) a->Moneda = MoEuros;
  Barra1 = new TBarra(this, this, {.Name = QStringLiteral("Barra1")});

  Desplazamiento = new QScrollArea(this);
  Desplazamiento->setObjectName(QStringLiteral("Desplazamiento"));
  Desplazamiento->setGeometry(0, 40, kAncho, height() - 40);
  auto* hojas = new QWidget;
  hojas->setObjectName(QStringLiteral("Hojas"));
  auto* capas = new QVBoxLayout(hojas);
  capas->setContentsMargins(0, 0, 0, 0);

  // Our own drawing of the form's pages; without it the screen stays
  // usable over plain pages.
  NoGraficos = !ComprobarDescarga(Diseno.Descarga);
  QString fichero;
  if (NoGraficos)
    MensajeAviso(QStringLiteral("Faltan ficheros auxiliares para acceder al modelo"),
                 QStringLiteral("Debe estar conectado a Internet para descargarlos"));
  else
    fichero = BuscarSinMayusculas(RaizInformes(), Diseno.Definicion);
  for (int n : NumerosPagina()) {
    auto* t = new TPaginaModelo;
    t->setObjectName(QStringLiteral("TableroPagina%1").arg(n));
    if (!fichero.isEmpty()) t->Cargar(fichero, QStringLiteral("Pantalla390"), QStringLiteral("P390_%1").arg(n));
    capas->addWidget(t);
    Tablero[n] = t;
  }
  Desplazamiento->setWidget(hojas);

  if (Diseno.PorPeriodo)
    Ano = new TEntrada(this, Tablero[1],
                       {.Name = QStringLiteral("Ejercicio"), .Barra = 1, .Field = QStringLiteral("COD"),
                        .LongitudEdit = 5, .Mayusculas = true, .Obligatorio = true, .Titulo = QString(),
                        .TituloEsp = 0, .EdicionWidth = 60});
  else
    Ano = new TEntrada(this, Tablero[1],
                       {.Name = QStringLiteral("Ano"), .Barra = 1, .Field = QStringLiteral("ANO"), .Tipo = Entero,
                        .LongitudEdit = 4, .Obligatorio = true, .Titulo = QString(), .TituloEsp = 0,
                        .EdicionWidth = 50});
  CampoFecha390 = new TEntrada(this, Tablero[1],
                               {.Name = QStringLiteral("CampoFecha390"), .Barra = 1,
                                .Field = Diseno.PorPeriodo ? QStringLiteral("FEC390") : QStringLiteral("FECEMI"),
                                .Tipo = Fecha, .Obligatorio = true, .Titulo = QString(), .TituloEsp = 0,
                                .EdicionWidth = 90, .Visible = false});
  // Each field on its item's box; on a plain page, in rows of its own.
  for (const TPaginaAnual390& p : Diseno.Paginas) {
    TPaginaModelo* hoja = Tablero[p.Numero];
    int libre = 0;
    auto siguiente = [&libre](int Ancho) {
      const QRect r(8 + (libre % 7) * 108, 60 + (libre / 7) * 30, Ancho, 24);
      ++libre;
      return r;
    };
    for (const QString& nombre : p.Campos) {
      TClaveCelda390 k;
      ClaveCampo390(nombre, k);
      QRect c = hoja->Caja(QStringLiteral("Eti") + nombre);
      if (c.isEmpty()) c = siguiente(100);
      PropiedadesEntrada e{.Name = nombre, .Left = c.left(), .Top = c.top(), .Barra = 1, .Titulo = QString(),
                           .TituloEsp = 0, .EdicionWidth = qMax(c.width(), 40)};
      if (k.Tipo == tcImporte390) {
        e.Tipo = Importe;
        e.Enabled = !Diseno.Totales.contains(k.Numero);
      } else if (k.Tipo == tcNumero390) {
        e.Tipo = Numero;
        e.LongitudEdit = 6;
        e.Enabled = !Diseno.NumerosCalculados.contains(k.Numero);
      } else if (k.Tipo == tcFecha390) {
        e.Tipo = Fecha;
      } else if (kMarcas.contains(k.Numero)) {
        e.TipoEntrada = TeCheck;
      } else {
        const TFormatoTexto f = FormatoTexto(k.Numero);
        e.LongitudEdit = f.Longitud;
        e.Caracteres = f.Caracteres;
        e.Mayusculas = f.Mayusculas;
      }
      auto* campo = new TEntrada(this, hoja, e);
      const bool totales = (k.Tipo == tcImporte390 && !Diseno.SinTotales.contains(k.Numero)) ||
                           (k.Tipo == tcNumero390 && k.Numero <= 5);
      if (totales) campo->OnSalidaconCambio = [this](QObject*) { CalcularTotales(); };
    }
  }
  {
    const QRect a = Tablero[1]->Caja(QStringLiteral("Eti") + Ano->objectName());
    if (!a.isEmpty()) Ano->setGeometry(a.left(), a.top(), Ano->width(), Ano->height());
    else Ano->move(8, 24);
  }
  // The identification labels.
  int libre = 0;
  auto rotulo = [&](int Pagina, const QString& Nombre) {
    const QRect l(500, 4 + (libre++ % 2) * 18, 260, 16);
    return Rotulo(Tablero[Pagina], Nombre, Tablero[Pagina]->Caja(QStringLiteral("Eti") + Nombre), l);
  };
  FechaLarga = rotulo(1, QStringLiteral("FechaLarga"));
  for (const char* n : {"Nif", "NIFBis", "Telefono", "Nombre", "PoblacionJuridicas", "NIFFisicas", "NombreFisicas",
                        "TipoViaFisicas", "DireccionFisicas", "NumeroFisicas", "EscaleraFisicas", "PisoFisicas",
                        "PuertaFisicas", "TelefonoFisicas", "PoblacionFisicas", "ProvinciaFisicas", "PostalFisicas"}) {
    QLabel* l = rotulo(1, QLatin1String(n));
    if (Tablero[1]->Caja(QStringLiteral("Eti") + QLatin1String(n)).isEmpty()) l->hide();
  }
  for (const auto& r : Diseno.RotulosFijos) rotulo(1, r.first);
  for (int n : NumerosPagina()) {
    if (n == 1) continue;
    libre = 0;
    rotulo(n, n == 2 ? QStringLiteral("NifPagina2") : QStringLiteral("NIFPagina%1").arg(n));
    rotulo(n, QStringLiteral("NombrePagina%1").arg(n));
  }

  Barra1->Aplicar({.Name = QStringLiteral("Barra1"),
                   .Fichero = Diseno.PorPeriodo ? 20 : 180,
                   .Botones = Diseno.Botones,
                   .CampoClavePrimera = Ano,
                   .CampoFoco = CampoFecha390,
                   .NoBorrarMaestro = Diseno.PorPeriodo,
                   .Construir = true});
  Barra1->NoExcel = Diseno.NoExcel;
  if (Diseno.GenerarFichero) {
    Informe1 = new TInforme(this);
    Informe1->setObjectName(QStringLiteral("Informe1"));
    Informe1->Nombre = QStringLiteral("Informe de errores");
    Informe1->Aplicacion = ObtenerAplicacion();
  }
  Barra1->OnFuncion = [this](QObject*, int Funcion) { Barra1Funcion(Funcion); };
  Barra1->OnDespuesdeLeer = [this](QObject*) { Barra1DespuesdeLeer(); };
  Barra1->OnOtrosProcesos = [this](QObject*) { Barra1OtrosProcesos(); };
  Barra1->OnDespuesdeGrabar = [this](QObject*) { Barra1DespuesdeGrabar(); };
  if (Diseno.PorPeriodo) Barra1->OnAntesdeGrabar = [this](QObject*, bool& NoGrabar) { Barra1AntesdeGrabar(NoGrabar); };
  Barra1->OnAntesdeBorrar = [this](QObject*, bool& NoBorrar) { Barra1AntesdeBorrar(NoBorrar); };
  Barra1->OnAntesdeEliminar = [this](QObject*) { Barra1AntesdeEliminar(); };
  CampoFecha390->OnSalidaconCambio = [this](QObject*) { CampoFecha390SalidaconCambio(); };

  OnShow = MostrarVentana;
  OnClose = ConfirmarCierreVentana;
  Loaded();
  MostrarPagina(1);
  // Its marks are typed as its other fields are: Tab reaches them.
  CasillasEnTabulacion(this);
}

TEntrada* TPantalla390::Campo(const QString& Nombre) const { return findChild<TEntrada*>(Nombre); }

QList<int> TPantalla390::NumerosPagina() const {
  QList<int> l;
  for (const TPaginaAnual390& p : Diseno.Paginas) l << p.Numero;
  return l;
}

bool TPantalla390::Sociedad() const {
  const TParametrosActual& p = ParametrosActual();
  return Diseno.PorPeriodo ? p.RegimenFiscal == 1 : p.EsSociedad;
}

TAlmacenCeldas390 TPantalla390::Almacen() const {
  return Diseno.PorPeriodo ? AlmacenCeldas390_2008() : AlmacenCeldas390_2009();
}

void TPantalla390::PrimeraVez() {
  if (Diseno.PorPeriodo && ParametrosActual().ModelosMensuales) {
    MensajeAviso(QStringLiteral("La empresa no puede emitir el modelo 390 por tener liquidaciones mensuales"));
    Pasar(138, 2012);
    return;
  }
  if (Diseno.SalidasSoloPersonas && ParametrosActual().EsSociedad) {
    Barra1->DesactivarIcono(5);
    Barra1->DesactivarIcono(6);
  }
  if (Diseno.PDFSoloPersonas && ParametrosActual().EsSociedad) Barra1->DesactivarIcono(6);
  MostrarPagina(1);
  InicializarPantalla();
  TDatosPrincipal& d = DatosPrincipal();
  int ano = Diseno.AnoPropuesto ? Diseno.AnoPropuesto() : FechaHoy() / 10000 - 1;
  if (Diseno.PorPeriodo) {
    // No period is proposed: only one handed over is read.
    if (d.Modelo390Paso == 0) return Ano->Foco();
    Ano->setValor(QString::number(d.Modelo390Paso));
    d.Modelo390Paso = 0;
    Barra1->SalidaCampoClave(1, this);
    return;
  }
  if (d.Modelo390Paso != 0) {
    ano = d.Modelo390Paso;
    d.Modelo390Paso = 0;
  }
  Ano->setValor(ano);
  Barra1->SalidaCampoClave(1, this);
}

void TPantalla390::MostrarPagina(int Numero) {
  for (int n : NumerosPagina()) Tablero[n]->setVisible(n == Numero);
  Pagina = Numero;
  if (Desplazamiento->widget()) Desplazamiento->widget()->adjustSize();
  Desplazamiento->verticalScrollBar()->setValue(0);
}

void TPantalla390::Pasar(int Pantalla, int Ejercicio) {
  if (TAplicacion* a = ObtenerAplicacion()) a->EntrarenOpcion(Pantalla, TPasoPantalla{.Modelo390Paso = Ejercicio});
  close();
}

void TPantalla390::LeerPeriodo390() {
  const QString codigo = Ano->Valor().toString().trimmed();
  if (codigo.isEmpty()) return;
  if (!LeerPeriodo(codigo)) {
    MensajeAviso(MensajePeriodoInexistente390());
    return;
  }
  const TPeriodosLeidos& periodo = PeriodoActual();
  // The calculation and the totals round in the period's currency.
  if (TAplicacion* a = ObtenerAplicacion()) {
    if (periodo.Moneda == 0 || periodo.Moneda == 2) a->Moneda = MoEuros;
    if (periodo.Moneda == 1) a->Moneda = MoPesetas;
  }
  Ejercicio390 = DescomponerFecha(periodo.FechaInicial).Ano;
  PorcentajeProrrata = periodo.ProrrataFinal;
  ProrrataInicial = periodo.Prorrata;
  TipoProrrata = periodo.TipoProrrata;
  if (const TDestinoPeriodo390 d = PantallaPeriodo390(Ejercicio390, codigo); d.Pantalla != Diseno.Pantalla)
    return Pasar(d.Pantalla, d.Ano);
  try {
    if (CampoFecha390->Valor().toInt() != 0) {
      FechaLarga->setText(FechaLargaDe(CampoFecha390->Valor().toInt()));
      CeldasACampos390(this, LeerCeldas390(Almacen(), {codigo}));
      return;
    }
    ProponerCalculo();
  } catch (const ErrorPrograma& e) {
    MensajeAviso(e.Mensaje());
  }
}

void TPantalla390::ProponerCalculo() {
  if (!Confirmar(QStringLiteral("El modelo 390 no está calculado"), QStringLiteral("¿Desea realizar el cálculo?"),
                 true))
    return;
  LeerDatosEmpresa();
  CalcularModelo390();
  if (PorcentajeProrrata != 0) RellenarProrrata();
  CampoFecha390->setValor(FechaHoy());
  CampoFecha390SalidaconCambio();
  CampoFecha390->Foco();
}

void TPantalla390::Barra1AntesdeGrabar(bool& NoGrabar) {
  // A code that names no period would leave a period record without dates.
  const QString codigo = Ano->Valor().toString().trimmed();
  if (codigo.isEmpty() || LeerPeriodo(codigo)) return;
  MensajeAviso(MensajePeriodoInexistente390());
  NoGrabar = true;
}

void TPantalla390::Barra1DespuesdeLeer() {
  if (Diseno.PorPeriodo) return LeerPeriodo390();
  const int ano = Ano->Valor().toInt();
  // A cleared year hands nothing over and reads nothing.
  if (ano <= 0) return;
  if (const int pantalla = PantallaModelo390(ano); pantalla != Diseno.Pantalla) return Pasar(pantalla, ano);
  if (Diseno.TechoVersion && ano > DatosPrincipal().AnoVersion1) {
    MensajeAviso(QStringLiteral("El programa no permite emitir el modelo 390 del ejercicio indicado"));
    Ano->setValor(0);
    Ano->Foco();
    return;
  }
  // Nothing shows them again while the screen is open.
  if (Diseno.AnoOcultos != 0 && ano >= Diseno.AnoOcultos)
    for (const QString& n : Diseno.Ocultos)
      if (QWidget* w = findChild<QWidget*>(n)) w->setVisible(false);
  try {
    const TProrrata390 p = LeerProrrata390(ano);
    ProrrataInicial = p.Inicial;
    PorcentajeProrrata = p.Final;
    TipoProrrata = p.Tipo;
    if (!Barra1->Insertar) {
      FechaLarga->setText(FechaLargaDe(CampoFecha390->Valor().toInt()));
      CeldasACampos390(this, LeerCeldas390(AlmacenCeldas390_2009(), {ano}));
      return;
    }
    ProponerCalculo();
  } catch (const ErrorPrograma& e) {
    MensajeAviso(e.Mensaje());
  }
}

void TPantalla390::Barra1OtrosProcesos() {
  // Inside the bar's save: the cells go with the header or not at all.
  FechaGrabada = CampoFecha390->Valor().toInt();
  CeldasGrabadas = CeldasDeCampos390(this);
  if (Diseno.PorPeriodo) {
    PeriodoGrabado = Ano->Valor().toString().trimmed();
    AnoGrabado = LeerPeriodo(PeriodoGrabado) ? DescomponerFecha(PeriodoActual().FechaInicial).Ano : 0;
    GrabarCeldas390(Almacen(), {PeriodoGrabado}, CeldasGrabadas);
  } else {
    AnoGrabado = Ano->Valor().toInt();
    GrabarCeldas390(Almacen(), {AnoGrabado}, CeldasGrabadas);
  }
  MostrarPagina(1);
}

void TPantalla390::Barra1DespuesdeGrabar() {
  // Once committed: a failed output never undoes the saved return.
  if (!ProcesoListado && !ProcesoPDF && !ProcesoInternet) return;
  const bool fuera = Diseno.AnoSalidaDesde != 0
                         ? AnoGrabado < Diseno.AnoSalidaDesde || AnoGrabado > Diseno.AnoSalida
                         : Diseno.AnoSalida != 0 && AnoGrabado != Diseno.AnoSalida;
  if (fuera) {
    MensajeAviso(QStringLiteral("El programa no permite generar modelos 390 de ese ejercicio"));
    return;
  }
  if (Diseno.GenerarFichero) {
    GenerarFicheroXML();
    return;
  }
  EmitirModelo390();
}

void TPantalla390::Barra1AntesdeBorrar(bool&) {
  AnoBorrado = Ano->Valor().toInt();
  PeriodoBorrado = Ano->Valor().toString().trimmed();
}

void TPantalla390::Barra1AntesdeEliminar() {
  if (!Diseno.PorPeriodo) return BorrarCeldas390(Almacen(), {AnoBorrado});
  // The period stays; its return goes: the cells and the date, together.
  BorrarCeldas390(Almacen(), {PeriodoBorrado});
  ModificarRegistrosCondicion(20, QStringLiteral("FEC390"), QStringLiteral("0"),
                              TCadenaFiltro{Igual(QStringLiteral("COD"), PeriodoBorrado)});
}

void TPantalla390::Barra1Funcion(int Funcion) {
  const int ano = Diseno.PorPeriodo ? (Ano->Valor().toString().trimmed().isEmpty() ? 0 : 1) : Ano->Valor().toInt();
  auto grabarCon = [this, ano](bool& Bandera) {
    if (ano == 0) return;
    ProcesoListado = ProcesoPDF = ProcesoInternet = false;
    Bandera = true;
    Barra1->Grabacion();
    Bandera = false;
  };
  if (Funcion == 5) grabarCon(ProcesoListado);
  if (Funcion == 6) grabarCon(ProcesoPDF);
  if (Funcion == 7) grabarCon(ProcesoInternet);
  if (Funcion == 8) {
    ProcesoListado = ProcesoPDF = ProcesoInternet = false;
    if (ano != 0 && Barra1->Grabacion()) {
      AnoTemporal = AnoGrabado;
      FechaTemporal = FechaGrabada;
      PeriodoTemporal = PeriodoGrabado;
      TFormularioDocumentos d;
      d.NoCopias = true;
      d.Mail = ParametrosActual().EMail;
      d.Asunto = QStringLiteral("Modelo 390. Ejercicio ") + QString::number(AnoTemporal);
      d.Execute();
      if (d.TipoSalida != 0) {
        Formato = d.TipoSalida;
        Mail = d.Mail;
        Asunto = d.Asunto;
        Mensaje = d.Mensaje;
        EmitirBorrador390();
      }
    }
  }
  // The page keys walk the form's pages in order and stop at either end.
  auto ir = [this](int Paso) {
    const QList<TPaginaAnual390>& l = Diseno.Paginas;
    int i = 0;
    while (i < l.size() && l[i].Numero != Pagina) ++i;
    const int destino = i + Paso;
    if (i == l.size() || destino < 0 || destino >= l.size()) return;
    MostrarPagina(l[destino].Numero);
    if (TEntrada* e = Campo(l[destino].Foco)) e->Foco();
  };
  if (Funcion == 10 || Funcion == 31) ir(-1);
  if (Funcion == 11 || Funcion == 34) ir(1);
  if (Funcion == 1 || Funcion == 5) {
    MostrarPagina(1);
    if (Ano->Valor().toString().trimmed().isEmpty() || Ano->Valor().toString().trimmed() == QLatin1String("0"))
      Ano->Foco();
    else
      CampoFecha390->Foco();
  }
}

void TPantalla390::CalcularTotales() {
  TCasillas390 k = CasillasDeCampos390(this);
  Diseno.CalcularTotales(k, MonedaAplicacion());
  CasillasACampos390(this, k);
}

void TPantalla390::CampoFecha390SalidaconCambio() { FechaLarga->setText(FechaLargaDe(CampoFecha390->Valor().toInt())); }

void TPantalla390::Rotulos() {
  const TParametrosActual& p = ParametrosActual();
  auto poner = [this](const QString& Nombre, const QString& Texto) {
    if (QLabel* l = findChild<QLabel*>(Nombre)) l->setText(Texto);
  };
  for (const auto& [nombre, texto] : Diseno.RotulosFijos) poner(nombre, texto);
  poner(QStringLiteral("Nif"), p.CIF);
  poner(QStringLiteral("NIFBis"), p.CIF);
  poner(QStringLiteral("Telefono"), p.Telefono);
  poner(QStringLiteral("Nombre"), p.Nombre);
  for (int n : NumerosPagina()) {
    if (n == 1) continue;
    poner(n == 2 ? QStringLiteral("NifPagina2") : QStringLiteral("NIFPagina%1").arg(n), p.CIF);
    poner(QStringLiteral("NombrePagina%1").arg(n), p.Nombre);
  }
  QStringList representantes = Serie("Texto", {{25, 33}}) + Serie("Fecha", {{1, 3}});
  for (const QString& n : representantes)
    if (TEntrada* e = Campo(n)) e->setVisible(Sociedad());
  if (Sociedad()) {
    poner(QStringLiteral("PoblacionJuridicas"), p.Poblacion);
    return;
  }
  const QList<TRepresentante390> r = LeerRepresentantes390();
  auto postal = [](int c) { return c == 0 ? QString() : QStringLiteral("%1").arg(c, 5, 10, QLatin1Char('0')); };
  if (!r.isEmpty()) {
    const TRepresentante390& x = r.first();
    const QString v[] = {x.NIF, x.Nombre, x.TipoVia, x.Direccion, x.Numero, x.Escalera, x.Piso, x.Puerta,
                         p.Telefono, x.Poblacion, x.Provincia, postal(x.CodigoPostal)};
    const char* n[] = {"NIFFisicas", "NombreFisicas", "TipoViaFisicas", "DireccionFisicas", "NumeroFisicas",
                       "EscaleraFisicas", "PisoFisicas", "PuertaFisicas", "TelefonoFisicas", "PoblacionFisicas",
                       "ProvinciaFisicas", "PostalFisicas"};
    for (int i = 0; i < 12; ++i) poner(QLatin1String(n[i]), v[i]);
    return;
  }
  const QString v[] = {p.CIF, p.Nombre, p.TipodeVia, p.Domicilio, p.NumeroVia, p.EscaleraVia, p.PisoVia,
                       p.PuertaVia, p.Telefono, p.Poblacion, p.Provincia, postal(p.CodigoPostal)};
  const char* n[] = {"NIFFisicas", "NombreFisicas", "TipoViaFisicas", "DireccionFisicas", "NumeroFisicas",
                     "EscaleraFisicas", "PisoFisicas", "PuertaFisicas", "TelefonoFisicas", "PoblacionFisicas",
                     "ProvinciaFisicas", "PostalFisicas"};
  for (int i = 0; i < 12; ++i) poner(QLatin1String(n[i]), v[i]);
}

void TPantalla390::InicializarPantalla() {
  for (QLabel* l : findChildren<QLabel*>())
    if (TPaginaModelo* hoja = qobject_cast<TPaginaModelo*>(l->parentWidget()); hoja) l->clear();
  LimpiarCampos390(this);
  try {
    Rotulos();
  } catch (const ErrorPrograma& e) {
    MensajeAviso(e.Mensaje());
  }
}

void TPantalla390::LeerDatosEmpresa() {
  const TParametrosActual& p = ParametrosActual();
  if (Sociedad()) {
    const QList<TRepresentante390> r = LeerRepresentantes390();
    for (int i = 0; i < 3 && i < r.size(); ++i) {
      Campo(QStringLiteral("Texto%1").arg(25 + 3 * i))->setValor(r[i].Nombre);
      Campo(QStringLiteral("Texto%1").arg(26 + 3 * i))->setValor(r[i].NIF);
      Campo(QStringLiteral("Fecha%1").arg(1 + i))->setValor(r[i].FechaPoder);
      Campo(QStringLiteral("Texto%1").arg(27 + 3 * i))->setValor(r[i].Notaria);
    }
  }
  if (p.DevolucionMensual && !Diseno.PorPeriodo) Campo(QStringLiteral("Texto1"))->setValor(QStringLiteral("*"));
  // Six rows: the seventh and later activities overwrite the sixth.
  int fila = 0;
  QString claveAnterior;
  for (const TFilaDatos& f :
       LeerFilasFicheroCampos(49, QStringLiteral("COD"), QStringLiteral("COD,NOM,TIP,EPI,CNAE"), 0, TCadenaFiltro())) {
    if (fila < 6) ++fila;
    const int tip = f.value(QStringLiteral("TIP")).toInt();
    const QString epi = f.value(QStringLiteral("EPI")).toString().trimmed();
    Campo(QStringLiteral("Texto%1").arg(3 + fila))
        ->setValor(Diseno.PorPeriodo ? f.value(QStringLiteral("NOM")).toString() : NombreEpigrafe918(tip, epi));
    if (Diseno.ClaveActividad) {
      // The key follows the line before for an unknown kind; the key "4"
      // has no heading.
      claveAnterior = Diseno.ClaveActividad(tip, epi, claveAnterior);
      Campo(QStringLiteral("Texto%1").arg(9 + fila))->setValor(claveAnterior);
      Campo(QStringLiteral("Texto%1").arg(15 + fila))->setValor(claveAnterior == QLatin1String("4") ? QString() : epi);
      continue;
    }
    QString clave;
    if (tip == 1) clave = QStringLiteral("1");
    if (tip == 2 || tip == 3) clave = QStringLiteral("2");
    if (tip == 4) clave = QStringLiteral("4");
    if (!clave.isEmpty()) Campo(QStringLiteral("Texto%1").arg(9 + fila))->setValor(clave);
    Campo(QStringLiteral("Texto%1").arg(15 + fila))->setValor(epi);
  }
}

void TPantalla390::CalcularModelo390() {
  const TParametrosActual& p = ParametrosActual();
  TDatosCalculo390 d;
  d.Ano = Diseno.PorPeriodo ? Ejercicio390 : Ano->Valor().toInt();
  d.PorcentajeProrrata = PorcentajeProrrata;
  d.DevolucionMensual = p.DevolucionMensual;
  d.ModelosMensuales = p.ModelosMensuales;
  d.Moneda = MonedaAplicacion();
  TCasillas390 k = CasillasDeCampos390(this);
  Diseno.CalcularModelo(d, k);
  CasillasACampos390(this, k);
}

void TPantalla390::RellenarProrrata() {
  const TParametrosActual& p = ParametrosActual();
  TCasillas390 k = CasillasDeCampos390(this);
  TProrrata390 pr;
  pr.Inicial = ProrrataInicial;
  pr.Final = PorcentajeProrrata;
  pr.Tipo = TipoProrrata;
  RellenarProrrata390_2010(k, pr, p.NombreActividad, p.CNAEActividad, MonedaAplicacion());
  CasillasACampos390(this, k);
}

void TPantalla390::EmitirModelo390() {
  const TParametrosActual& p = ParametrosActual();
  if (ProcesoInternet && !ComprobarRutaFicherosAgencia(QStringLiteral("Confirme si desea modificarla"))) return;
  using ModelosPDF_XML::TiposdeProceso;
  RegistroModelo390 r;
  if (Diseno.InicializarRegistroAno)
    Diseno.InicializarRegistroAno(AnoGrabado, r);
  else
    Diseno.InicializarRegistro(r);
  r.TipodeProceso = ProcesoInternet ? TiposdeProceso::tpInternet : TiposdeProceso::tpListado;
  if (p.TiempoEsperaAEAT != 0) r.TiempoEspera = p.TiempoEsperaAEAT;
  r.RutaFichero = p.RutaFicherosAEAT;
  const TAplicacion* a = ObtenerAplicacion();
  // The year in the name: another year's return written to the same
  // folder keeps its own file.
  r.NombreFichero = QStringLiteral("390_") + QString::number(AnoGrabado) + QLatin1Char('_') + (a ? a->BDatos : QString());
  r.HojaAdicional = p.HojaAdicionalAEAT;
  r.FechaEmision = FechaGrabada;
  r.ControlErrores = true;
  r.Ejercicio = AnoGrabado;
  r.Administracion = p.CodigoAdministracion;
  try {
    DeclaranteModelo390(r, p, LeerRepresentantes390());
    CopiarCeldas390(CeldasGrabadas, r);
    if (Diseno.GenerarXMLAno)
      Diseno.GenerarXMLAno(AnoGrabado, r);
    else
      Diseno.GenerarXML(r);
  } catch (const ErrorPrograma& e) {
    MensajeAviso(e.Mensaje());
    return;
  }
  if (!r.Listado) {
    MensajeAyuda(ErroresModelo390(r), 500, 20);
    return;
  }
  if (ProcesoInternet) {
    if (Confirmar(QStringLiteral("Ficheros generados: ") + r.RutaFichero + r.NombreFichero + QStringLiteral(".XML"),
                  QStringLiteral("¿ Desea acceder a la página Web de la Agencia Tributaria ?"), true)) {
      const QString direccion = ObtenerUrlPresentacionAEAT(r.Ejercicio, 390, r.NombreFichero + QStringLiteral(".XML"));
      if (direccion.startsWith(QLatin1String("https://"), Qt::CaseInsensitive)) AbrirDireccionEscritorio(direccion);
    }
    return;
  }
  if (r.FicheroPdf.isEmpty() || !QFileInfo(r.FicheroPdf).isFile()) {
    MensajeAviso(QStringLiteral("No se ha instalado el sistema JAVA de gestión del modelo 390"),
                 QStringLiteral("Consulta con su proveedor"));
    return;
  }
  if (ProcesoListado)
    ImprimirPDFDocumento(r.FicheroPdf);
  else
    AbrirDocumentoEscritorio(r.FicheroPdf);
}

bool TPantalla390::GenerarFicheroXML() {
  // The file of what was just saved: the year, its date and its cells.
  TDatosSalida390 d;
  d.Internet = ProcesoInternet;
  d.Ano = AnoGrabado;
  d.FechaEmision = FechaGrabada;
  d.Celdas = CeldasGrabadas;
  try {
    return Diseno.GenerarFichero(*Informe1, d);
  } catch (const ErrorPrograma& e) {
    MensajeAviso(e.Mensaje());
    return false;
  }
}

void TPantalla390::EmitirBorrador390() {
  const TParametrosActual& p = ParametrosActual();
  RegistroBorrador390 r;
  InicializarBorrador390(r);
  r.Ano = AnoTemporal;
  r.Fecha = FechaTemporal;
  // The 2012 form dates the return in the legal person's block or in the
  // natural person's, as the screen shows it; the other forms read Fecha.
  (Sociedad() ? r.FechaJuridica : r.FechaFisicas) = FechaTemporal;
  r.NIF = p.CIF;
  r.Telefono = p.Telefono;
  r.Poblacion = p.Poblacion;
  r.Nombre = p.Nombre;
  try {
    if (!Sociedad()) PersonaFisicaBorrador390(r, p, LeerRepresentantes390());
    // What was saved, which the save just before makes equal to the screen.
    const QVariantList clave = Diseno.PorPeriodo ? QVariantList{PeriodoTemporal} : QVariantList{AnoTemporal};
    CopiarCeldas390(LeerCeldas390(Almacen(), clave), r);
    r.ModoImpresion = ModoImpresionElegido(Formato, r.ModoImpresion);
    if (r.ModoImpresion == miImpresora) r.Copias = 1;
    if (r.ModoImpresion == miMail) {
      r.eMail = Mail;
      r.Asunto = Asunto;
      r.Mensaje = Mensaje;
    }
    Diseno.ImprimirBorrador(r);
  } catch (const ErrorPrograma& e) {
    MensajeAviso(e.Mensaje());
  }
}
