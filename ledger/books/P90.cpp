#include "ledger/books/P90.h"

#include <QEvent>
#include <QGroupBox>

#include "accounting/LibrosDiario.h"
#include "accounting/ParametrosEmpresa.h"
#include "accounting/Periodos.h"
#include "accounting/VentanaProceso.h"
#include "app/Aplicacion.h"
#include "app/DatosPrincipal.h"
#include "common/Errores.h"
#include "common/FuncionesFechas.h"
#include "common/Mensajes.h"
#include "controls/Entrada.h"
#include "controls/OrdenTabulacion.h"
#include "data/ConsultasTemporales.h"
#include "data/LeerCampos.h"
#include "data/LocalizarRegistros.h"
#include "filing/data/GeneracionLibros.h"
#include "ledger/books/CamposLibros.h"
#include "ledger/CamposLedger.h"
#include "ledger/books/LibrosLedger.h"
#include "listings/data/Informe.h"
#include "platform/rtl/Reloj.h"
#include "recordbar/Barra.h"
#include "recordbar/BotonesBarra.h"
#include "recordbar/EntradaConsulta.h"
#include "recordbar/ManejadoresPantalla.h"

namespace {

constexpr int kFicheroResumen = 48;

bool Marcado(const TEntrada* Casilla) { return CasillaMarcada(Casilla); }

}  // namespace

TF90::TF90(QWidget* Propietario) : TFormulario(Propietario) {
  setObjectName(QStringLiteral("F90"));
  setWindowTitle(QStringLiteral("Libro de diario resumido"));
  setTag(90);
  resize(560, 360);
  Barra1 = new TBarra(this, this, {.Name = QStringLiteral("Barra1")});
  auto grupo = [this](const char* Nombre, const QString& Titulo, int Top, int Alto) {
    return GrupoLedger(this, Nombre, Titulo, 4, Top, 552, Alto);
  };
  QGroupBox* datos = grupo("GrupoDatos", QStringLiteral("Datos del Informe"), 40, 96);
  Periodo = CampoPeriodoLibro(this, datos,
                              {.Name = QStringLiteral("Periodo"),
                               .Left = 8,
                               .Top = 18,
                               .Titulo = QStringLiteral("Periodo Contable"),
                               .TituloEsp = 120});
  FechaInicial = CampoFechaLibro(this, datos, "FechaInicial", QStringLiteral("  Fecha inicial"), 8, 44, 120);
  Fechafinal = CampoFechaLibro(this, datos, "Fechafinal", QStringLiteral("   Fecha final"), 280, 44, 100);
  Nivel = new TEntrada(this, datos,
                       {.Name = QStringLiteral("Nivel"), .Left = 8, .Top = 70, .Barra = 1, .TipoEntrada = TeOpciones,
                        .Tipo = Entero, .Titulo = QStringLiteral("Nivel de Agrupacion"), .TituloEsp = 120,
                        .Items = {QStringLiteral("Grupo"), QStringLiteral("Subgrupo"), QStringLiteral("Cuenta Mayor"),
                                  QStringLiteral("Cuenta Auxiliar"), QStringLiteral("Subcuenta")}});
  QGroupBox* filtrado = grupo("GrupoFiltrado", QStringLiteral("Filtrado de Datos"), 138, 44);
  Serie = CampoSerieLibro(this, filtrado, {.Left = 8, .Top = 16, .Field = QStringLiteral("SER"), .TituloEsp = 120});
  QGroupBox* configuracion = grupo("GrupoConfiguracion", QStringLiteral("Configuración del Informe"), 184, 96);
  FechaListado = CampoFechaLibro(this, configuracion, "FechaListado", QStringLiteral("Fecha listado"), 8, 16, 120);
  PaginaListado = new TEntrada(this, configuracion,
                               {.Name = QStringLiteral("PaginaListado"), .Left = 280, .Top = 16, .Barra = 1,
                                .Tipo = Entero, .LongitudEdit = 4, .Titulo = QStringLiteral("1ª Página"),
                                .TituloEsp = 100});
  TituloListado = new TEntrada(this, configuracion,
                               {.Name = QStringLiteral("TituloListado"), .Left = 8, .Top = 42, .Barra = 1,
                                .LongitudEdit = 50, .Titulo = QStringLiteral("Título"), .TituloEsp = 120,
                                .EdicionWidth = 340});
  PaginaPeriodo = new TEntrada(this, configuracion,
                               {.Name = QStringLiteral("PaginaPeriodo"), .Left = 8, .Top = 68, .Barra = 1,
                                .TipoEntrada = TeCheck, .Titulo = QStringLiteral("Página por Periodo"),
                                .TituloEsp = 160});
  Cabecera = new TEntrada(this, configuracion,
                          {.Name = QStringLiteral("Cabecera"), .Left = 280, .Top = 68, .Barra = 1,
                           .TipoEntrada = TeCheck, .Titulo = QStringLiteral("Repetir cabecera"), .TituloEsp = 160});
  PanelOtros = grupo("PanelOtros", QStringLiteral("Otros Datos"), 284, 70);
  Actividad = CampoActividadLibro(this, PanelOtros, {.Left = 8, .Top = 16, .TituloEsp = 120});
  Doble = new TEntrada(this, PanelOtros,
                       {.Name = QStringLiteral("Doble"), .Left = 8, .Top = 42, .Barra = 1, .TipoEntrada = TeOpciones,
                        .Tipo = Entero, .Titulo = QStringLiteral(" "), .TituloEsp = 120,
                        .Items = {QStringLiteral("Normal"), QStringLiteral("Normal + D"), QStringLiteral("D")}});

  Barra1->Aplicar(
      {.Name = QStringLiteral("Barra1"),
       .Botones = BotonesFunciones(
           {QStringLiteral("Pantalla*Listado por pantalla"), QStringLiteral("Listado*Listado por impresora"),
            QStringLiteral("Adobe*Listado en formato PDF"), QStringLiteral("Excel*Generación de Fichero Excel"),
            QStringLiteral("Mail*Enviar informe por correo electrónico")}),
       .CampoFoco = Periodo,
       .Construir = true});
  for (TEntradaConsulta* c : {Periodo, Serie, Actividad}) c->RefrescarFicherosTemporales();
  Barra1->OnFuncion = [this](QObject*, int Funcion) { Barra1Funcion(Funcion); };
  Periodo->OnSalidaconCambio = [this](QObject*) { CambioEjercicio(); };
  Serie->OnSalidaconCambio = [this](QObject*) { ActividadDeSerieLibro(Serie, Actividad); };
  Actividad->OnSalidaconCambio = [this](QObject*) {
    if (Actividad->Valor().toInt() != 0) Serie->setValor(QString());
  };

  Informe1 = new TInforme(this);
  Informe1->setObjectName(QStringLiteral("Informe1"));
  Informe1->Fichero = kFicheroResumen;
  Informe1->TamanoLetra = 7;
  Informe1->NoLineasTotal = true;
  Informe1->Titulo = QStringLiteral("Diario Resumido");
  Informe1->Nombre = QStringLiteral("Diario Resumido");
  Informe1->Cabecera = DisenoDiarioResumido();
  OnShow = MostrarVentana;
  OnClose = ConfirmarCierreVentana;
  if (TAplicacion* a = ObtenerAplicacion()) {
    try {
      a->AbrirFicheroTemporal(kFicheroResumen);
    } catch (const ErrorPrograma& e) {
      MensajeAviso(e.Mensaje());
    }
  }
  ColocarPaneles();
  Loaded();
  // Its marks are typed as its other fields are: Tab reaches them.
  CasillasEnTabulacion(this);
}

void TF90::ColocarPaneles() {
  Doble->setVisible(ParametrosActual().AccesoaB);
  Actividad->setVisible(DatosPrincipal().Actividades);
  if (!DatosPrincipal().Actividades) Doble->move(Actividad->pos());
  if (!Doble->isVisibleTo(PanelOtros) && !Actividad->isVisibleTo(PanelOtros)) {
    PanelOtros->setVisible(false);
    resize(width(), 304);
  }
}

bool TF90::event(QEvent* Evento) {
  // The first activation runs PrimeraVez inside the base's handling.
  const bool yaActivada = Activada();
  const bool r = TFormulario::event(Evento);
  if (Evento->type() == QEvent::WindowActivate && yaActivada) FormActivate();
  return r;
}

void TF90::FormActivate() {
  if (TAplicacion* a = ObtenerAplicacion()) a->Moneda = MoEuros;
}

void TF90::PrimeraVez() {
  FormActivate();
  ficheroGrupos = 411;
  ficheroSubcuentas = 415;
  Periodo->setValor(ParametrosActual().PeriodoDefecto);
  CambioEjercicio();
  Doble->setValor(1);
  Nivel->setValor(3);
  FechaListado->setValor(FechaHoy());
  PaginaListado->setValor(1);
}

void TF90::CambioEjercicio() {
  // An unknown period changes nothing.
  if (!FechasPeriodoLibro(Periodo, FechaInicial, Fechafinal)) return;
  const TPeriodosLeidos& p = PeriodoActual();
  TituloListado->setText(QStringLiteral("Diario resumido ") + p.Nombre);
  const TFicherosPlan f = FicherosPlanPeriodo(DescomponerFecha(p.FechaInicial).Ano);
  ficheroGrupos = f.Grupos;
  ficheroSubcuentas = f.Subcuentas;
}

void TF90::Barra1Funcion(int Funcion) {
  if (Funcion < 1 || Funcion > 5) return;
  DatoEjercicio = Periodo->Valor().toString().trimmed();
  DatoNivel = Nivel->Valor().toInt();
  DatoDoble = Doble->Valor().toInt();
  ListadoDiario(Funcion);
}

bool TF90::ListadoDiario(int Funcion) {
  TAplicacion* a = ObtenerAplicacion();
  if (!a) return false;
  try {
    const QString serie = Serie->Valor().toString().trimmed();
    const int actividad = Actividad->Valor().toInt();
    {
      const TVentanaProceso ventana(QStringLiteral("Procesando Libro de Diario Resumido"), true);
      a->InicializarFicheroTemporal(kFicheroResumen);
      const QList<TLineaResumen> lineas = LeerLineasResumen(
          FiltroDiarioResumido(DatoDoble, FechaInicial->Valor().toInt(), Fechafinal->Valor().toInt(), serie,
                               actividad),
          [](int Fecha) { return ActualizarMensajeProceso(FechaATexto(Fecha)); });
      TFicherosPlan plan = FicherosPlanPeriodo(ficheroGrupos == 411 ? 2008 : 2007);
      const QList<TFilaDiarioResumido> filas = ResumirDiario(lineas, DatoNivel, ParametrosActual().DigitosAuxiliar,
                                                             NombresCuentaNivel(DatoNivel, plan));
      QList<QVariantList> valores;
      valores.reserve(filas.size());
      for (const TFilaDiarioResumido& f : filas)
        valores << QVariantList{f.Ano, f.Mes, f.DebHab, f.Cuenta, f.NombreMes, f.Nombre, f.Debe, f.Haber};
      // Every row in one transaction.
      EscribirFilasTemporales(*a, kFicheroResumen, valores);
    }
    Informe1->SaltoGrupo = Marcado(PaginaPeriodo);
    Informe1->CabeceraenTodas = Marcado(Cabecera);
    Informe1->Inicializar();
    AjustarListadoLibro(*Informe1, Funcion, FechaListado->Valor().toInt(), PaginaListado->Valor().toInt(),
                        TituloListado->Text());
    if (DatoDoble == 2) Informe1->Linea1 = QStringLiteral("Normal + D");
    if (DatoDoble == 3) Informe1->Linea1 = QStringLiteral("D");
    if (serie.isEmpty() && actividad != 0) {
      const QString n = NombreRegistroLibro(49, actividad);
      if (LocalizarRegistro(49, actividad)) Informe1->Linea3 = QStringLiteral("Actividad: %1. ").arg(actividad) + n;
    } else if (!serie.isEmpty() && LocalizarRegistro(4, serie)) {
      Informe1->Linea3 = QStringLiteral("Serie: ") + serie + QStringLiteral(". ") + NombreRegistroLibro(4, serie);
    }
    Informe1->Listar(Funcion, QStringLiteral("ANO,MES,DEBHAB,CTA"));
    return true;
  } catch (const ErrorPrograma& e) {
    MensajeAviso(e.Mensaje());
    return false;
  }
}
