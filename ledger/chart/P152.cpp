/*
 * Runs the chart-of-accounts window: a notebook whose pages edit the account levels and
 * subaccounts and show a subaccount's third-party data, movements, balances and accounting norm.
 * Reading a code in Barra1 drives the rest: Barra1AntesdeLeer prepares the year's movements, then
 * Barra1DespuesdeLeer checks the levels and decides which pages appear. The third-party fields
 * belong to Barra1 too, so one save covers both pages. Ejercicio, AnoEjercicio, SubcuentaaLeer and
 * FEleccion carry the year, the code read and the kind filter between handlers. QPointer guards
 * follow calls during which the window may be destroyed.
 */
#include "ledger/chart/P152.h"

#include <QBoxLayout>
#include <QGridLayout>
#include <QEvent>
#include <QFileInfo>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPointer>
#include <QRadioButton>
#include <QTabWidget>
#include <QTextCursor>
#include <QToolButton>

#include "accounting/ParametrosEmpresa.h"
#include "accounting/PlanCuentas.h"
#include "accounting/RegistrosContables.h"
#include "app/AlturaVentanas.h"
#include "app/Aplicacion.h"
#include "app/DatosPrincipal.h"
#include "app/Descargas.h"
#include "accounting/PantallaOrigen.h"
#include "app/PasoPantalla.h"
#include "common/Errores.h"
#include "controls/Teclas.h"
#include "controls/OrdenTabulacion.h"
#include "common/FuncionesNumeros.h"
#include "common/Mensajes.h"
#include "data/Condiciones.h"
#include "data/Configuracion.h"
#include "data/LeerCampos.h"
#include "data/LocalizarRegistros.h"
#include "data/Referencias.h"
#include "accounting/ClientesProveedores.h"
#include "ledger/chart/FichaClienteProveedor.h"
#include "accounting/MovimientosSubcuenta.h"
#include "ledger/BotonesLedger.h"
#include "ledger/chart/PantallasPlan.h"
#include "accounting/PlanCuentas2008.h"
#include "platform/win/Rutas.h"
#include "recordbar/CamposConsulta.h"
#include "recordbar/ManejadoresPantalla.h"
#include "recordbar/NIFPostal.h"

namespace {

// The buttons of a bar: no built-in save, delete, listing or new button
// (the screen's own function handler runs each, by the page shown), then
// the icons 1 to 16.
QStringList BotonesBarra(const QList<std::pair<int, QString>>& Iconos) { return BotonesFuncionesLedger(Iconos); }

// Codes are tested, compared and looked up without surrounding spaces, so a field holding only
// blanks counts as empty.
QString TextoCodigo(const TEntradaConsulta* Campo) { return Campo->Text().trimmed(); }

}  // namespace

QString CamposGridSubcuentas(int Eleccion) {
  // Kinds 0 to 2 (all, customers, suppliers) also offer the commercial name and the tax id; kinds
  // 3 to 5 do not. The constructor asks for kind 0, and SeleccionarSubcuentas asks again whenever
  // the kind changes.
  return Eleccion <= 2 ? QStringLiteral("COD(92),NOM,NOMCOM,NIF,NOACT(80/No activa)")
                       : QStringLiteral("COD(92),NOM,NOACT(80/No activa)");
}

namespace {

// The first n characters of a code as an integer (0 when they are not
// digits).
qint64 Prefijo(const QString& Codigo, int n) {
  // With "4300" and n = 2 the result is 43; with "7" and n = 2 it is 0, because the text is too
  // short to have that level. A prefix made of zeros gives 0 as well, so callers cannot tell the
  // cases apart.
  if (Codigo.size() < n) return 0;
  bool ok = false;
  const qint64 v = Codigo.left(n).toLongLong(&ok);
  return ok ? v : 0;
}

// Save, delete (of a stored record only) and new record of a bar; false
// for any other function.
bool FuncionRegistro(TBarra* Barra, int Funcion) {
  // The result says whether the function number belongs to this group, not whether anything was
  // done: deleting a record not yet stored does nothing and still returns true, so the caller does
  // not go on to treat 2 as a function of its own.
  switch (Funcion) {
    case 1:
      Barra->Grabacion();
      return true;
    case 2:
      if (!Barra->Insertar) Barra->BorradoMaestro(true);
      return true;
    case 3:
      Barra->NuevoMaestro();
      return true;
    default:
      return false;
  }
}

}  // namespace

// The order matters: pages and fields first, then the bars' Aplicar calls, which take pointers to
// those fields and tables, then the event handlers, and Loaded near the end. The key handler is
// wrapped after Loaded.
TF152::TF152(QWidget* Parent) : TPantallaPaso(Parent) {
  setObjectName(QStringLiteral("F152"));
  setWindowTitle(QStringLiteral("Mantenimiento del plan de cuentas"));
  setTag(152);

  QVBoxLayout* raiz = nullptr;
  Cuaderno = CuadernoPlan(this, raiz, 0);
  // The page pointer is taken by reference, so each call also fills the member that later code
  // uses as the parent of that page's fields.
  auto pagina = [this](QWidget*& p, const char* nombre, const QString& titulo) {
    p = new QWidget(Cuaderno);
    p->setObjectName(QLatin1String(nombre));
    Cuaderno->addTab(p, titulo);
  };
  // The order of these calls fixes the tab indexes that the page constants (kGrupos, kSubcuentas
  // and so on) are compared with. A page moved here without its constant would send functions and
  // focus to the wrong page.
  pagina(PaginaGrupos, "PaginaGrupos", QStringLiteral("Grupos"));
  pagina(PaginaSubgrupos, "PaginaSubgrupos", QStringLiteral("Subgrupos"));
  pagina(PaginaCuentas, "PaginaCuentas", QStringLiteral("Cuentas de mayor"));
  pagina(PaginaAuxiliares, "PaginaAuxiliares", QStringLiteral("Cuentas auxiliares"));
  pagina(PaginaRelacion, "PaginaRelacion", QStringLiteral("Subcuentas"));
  pagina(PaginaClienteProveedor, "PaginaClienteProveedor", QStringLiteral("Datos cliente"));
  pagina(PaginaMovimientos, "PaginaMovimientos", QStringLiteral("Movimientos"));
  pagina(PaginaSaldos, "PaginaSaldos", QStringLiteral("Saldos"));
  pagina(PaginaNorma, "PaginaNorma", QStringLiteral("Norma contable"));

  // ---- The level pages ----
  auto botonesNivel = [](const QString& nivel, bool copiar, const QString& quinto) {
    // The icon numbers are the function numbers FuncionNivel receives: 1 to 3 go on to
    // FuncionRegistro, and 5 copies the official title or, on the auxiliary page, generates the
    // accounts.
    QList<std::pair<int, QString>> iconos{{1, QStringLiteral("Diskette*Grabar ") + nivel},
                                          {2, QStringLiteral("Borrado*Borrar ") + nivel},
                                          {3, QStringLiteral("Nuevo*Inicializar campos")}};
    if (copiar) iconos << std::pair{5, QStringLiteral("Documento*") + quinto};
    return iconos;
  };
  const QString copiarTitulo = QStringLiteral("Copiar título del plan de cuentas");
  // The code lengths grow with the level: 1, 2 and 4 digits. The 11 given to the auxiliary page is
  // only a starting value; PrimeraVez replaces it with the company's own number of digits when
  // there is one.
  CrearPaginaNivel(PaginaGrupos, Barra4, QStringLiteral("Barra4"), BotonesBarra(botonesNivel(QStringLiteral("grupo"), true, copiarTitulo)),
                   CodigoGrupo, QStringLiteral("CodigoGrupo"), QStringLiteral("Grupo"), 1, DescripcionGrupo,
                   QStringLiteral("DescripcionGrupo"), QStringLiteral("Denominación"), TablaGrupos,
                   QStringLiteral("TablaGrupos"), QStringLiteral("Grupo"));
  CrearPaginaNivel(PaginaSubgrupos, Barra5, QStringLiteral("Barra5"),
                   BotonesBarra(botonesNivel(QStringLiteral("subgrupo"), true, copiarTitulo)),
                   CodigoSubgrupo, QStringLiteral("CodigoSubgrupo"), QStringLiteral("Subgrupo"), 2,
                   DescripcionSubgrupo, QStringLiteral("DescripcionSubgrupo"), QStringLiteral("Denominación"),
                   TablaSubgrupos, QStringLiteral("TablaSubgrupos"), QStringLiteral("Subgrupo"));
  CrearPaginaNivel(PaginaCuentas, Barra6, QStringLiteral("Barra6"),
                   BotonesBarra(botonesNivel(QStringLiteral("cuenta de mayor"), true, copiarTitulo)),
                   CodigoCuenta, QStringLiteral("CodigoCuenta"), QStringLiteral("Cuenta"), 4, DescripcionCuenta,
                   QStringLiteral("DescripcionCuenta"), QStringLiteral("Denominación"), TablaCuentas,
                   QStringLiteral("TablaCuentas"), QStringLiteral("Cuenta"));
  CrearPaginaNivel(PaginaAuxiliares, Barra8, QStringLiteral("Barra8"),
                   BotonesBarra(botonesNivel(QStringLiteral("cuenta auxiliar"), true,
                                             QStringLiteral("Generación automática de cuentas auxiliares")))
                       ,
                   CodigoAuxiliar, QStringLiteral("CodigoAuxiliar"), QStringLiteral("Código"), 11,
                   DescripcionAuxiliar, QStringLiteral("DescripcionAuxiliar"), QStringLiteral("Descripción"),
                   TablaAuxiliares, QStringLiteral("TablaAuxiliares"), QStringLiteral("Código"));
  // Hidden fields that hold the upper levels of each record, so that they are stored with it. The
  // DespuesdeLeer handler of each bar fills them from the code typed: account 430 gets group 4 and
  // subgroup 43.
  Grupo_Subgrupo = CampoOculto(PaginaSubgrupos, QStringLiteral("Grupo_Subgrupo"), 5, QStringLiteral("GRU"));
  Grupo_Cuenta = CampoOculto(PaginaCuentas, QStringLiteral("Grupo_Cuenta"), 6, QStringLiteral("GRU"));
  Subgrupo_Cuenta = CampoOculto(PaginaCuentas, QStringLiteral("Subgrupo_Cuenta"), 6, QStringLiteral("SUB"));
  Grupo_Auxiliar = CampoOculto(PaginaAuxiliares, QStringLiteral("Grupo_Auxiliar"), 8, QStringLiteral("GRU"));
  Subgrupo_Auxiliar = CampoOculto(PaginaAuxiliares, QStringLiteral("Subgrupo_Auxiliar"), 8, QStringLiteral("SUB"));
  Cuenta_Auxiliar = CampoOculto(PaginaAuxiliares, QStringLiteral("Cuenta_Auxiliar"), 8, QStringLiteral("CTA"));

  // ---- The subaccount page ----
  auto* relacion = new QVBoxLayout(PaginaRelacion);
  // Created bare so that it takes its place at the top of the layout. Its file, buttons and key
  // field come with Aplicar further down, when the fields it points to exist.
  Barra1 = new TBarra(this, PaginaRelacion, {.Name = QStringLiteral("Barra1")});
  relacion->addWidget(Barra1);
  auto* fila1 = new QHBoxLayout;
  relacion->addLayout(fila1);
  // A look-up on the subaccounts of the kind chosen (SeleccionarSubcuentas);
  // a code not on file starts a new subaccount.
  CodigoSubcuenta = new TEntradaConsulta(this, PaginaRelacion,
                                         {.Name = QStringLiteral("CodigoSubcuenta"),
                                          .Barra = 1,
                                          .Field = QStringLiteral("COD"),
                                          .FicheroSalida = 415,
                                          .CampoEntrada1 = QStringLiteral("COD"),
                                          .CamposGrid = CamposGridSubcuentas(0),
                                          .NoExiste = true,
                                          .CampoSubcuenta = true,
                                          .Caracteres = QStringLiteral("0123456789"),
                                          .LongitudEdit = 12,
                                          .Titulo = QStringLiteral("Subcuenta"),
                                          .TituloEsp = 75});
  DescripcionSubcuenta = new TEntrada(this, PaginaRelacion,
                                      {.Name = QStringLiteral("DescripcionSubcuenta"), .Barra = 1,
                                       .Field = QStringLiteral("NOM"), .LongitudEdit = 60, .Obligatorio = true,
                                       .Titulo = QStringLiteral("Denominación"), .TituloEsp = 95, .EdicionWidth = 345});
  // Beside the code within the page's width.
  fila1->addWidget(CodigoSubcuenta);
  fila1->addWidget(DescripcionSubcuenta);
  fila1->addStretch();
  auto* fila2 = new QHBoxLayout;
  relacion->addLayout(fila2);
  // The kind steers much of the screen: 1 (customer) and 2 (supplier) open the third-party page,
  // and 3 to 5 (fixed assets, treasury, stock) enable the button that opens a separate record
  // screen.
  Tipo = CampoTipoSubcuenta(this, PaginaRelacion);
  NoActiva = new TEntrada(this, PaginaRelacion,
                          {.Name = QStringLiteral("NoActiva"), .Barra = 1, .TipoEntrada = TeCheck,
                           .Field = QStringLiteral("NOACT"), .Titulo = QStringLiteral("No activa"), .TituloEsp = 70});
  fila2->addWidget(Tipo);
  fila2->addWidget(NoActiva);
  fila2->addStretch();
  // The levels of the subaccount code. Barra1DespuesdeLeer and Barra1AntesdeGrabar both write them
  // from the code itself; the user never types them.
  Grupo = CampoOculto(PaginaRelacion, QStringLiteral("Grupo"), 1, QStringLiteral("GRU"));
  Subgrupo = CampoOculto(PaginaRelacion, QStringLiteral("Subgrupo"), 1, QStringLiteral("SUB"));
  Cuenta = CampoOculto(PaginaRelacion, QStringLiteral("Cuenta"), 1, QStringLiteral("CTA"));
  CuentaAuxiliar = CampoOculto(PaginaRelacion, QStringLiteral("CuentaAuxiliar"), 1, QStringLiteral("CTAAUX"));

  auto* botones = new QHBoxLayout;
  relacion->addLayout(botones);
  // These arrays run in parallel, and the position is also the kind passed to
  // SeleccionarSubcuentas, where 1 to 5 become the TIP value of the filter. Reordering one array
  // alone would put a wrong text or mark on a button, and reordering them all would filter the
  // wrong kind.
  const char* nombres[6] = {"BotonTodas", "BotonClientes", "BotonProveedores",
                            "BotonInmovilizado", "BotonTesoreria", "BotonExistencias"};
  const char* marcas[6] = {"BarraTodas", "BarraClientes", "BarraProveedores",
                           "BarraInmovilizado", "BarraTesoreria", "BarraExistencias"};
  const QString textos[6] = {QStringLiteral("Todas"),        QStringLiteral("Clientes"),
                             QStringLiteral("Proveedores"),  QStringLiteral("Inmovilizado"),
                             QStringLiteral("Tesorería"),    QStringLiteral("Existencias")};
  // Addresses of the member pointers, so that the loop can create each button and leave it in its
  // own member.
  QToolButton** boton[6] = {&BotonTodas, &BotonClientes, &BotonProveedores,
                            &BotonInmovilizado, &BotonTesoreria, &BotonExistencias};
  for (int i = 0; i < 6; ++i) {
    auto* columna = new QVBoxLayout;
    *boton[i] = new QToolButton(PaginaRelacion);
    (*boton[i])->setObjectName(QLatin1String(nombres[i]));
    (*boton[i])->setText(textos[i]);
    (*boton[i])->setFocusPolicy(Qt::NoFocus);
    // Never shown: the radio buttons only hold the choice. Having the same parent, they exclude
    // one another by Qt's default, so checking one unchecks the rest. What the user sees is the ▲
    // label under the chosen button.
    Seleccion[i] = new QRadioButton(PaginaRelacion);
    Seleccion[i]->setVisible(false);
    Marcador[i] = new QLabel(QStringLiteral("▲"), PaginaRelacion);
    Marcador[i]->setObjectName(QLatin1String(marcas[i]));
    Marcador[i]->setAlignment(Qt::AlignCenter);
    columna->addWidget(*boton[i]);
    columna->addWidget(Marcador[i]);
    botones->addLayout(columna);
    // The index is captured by value; a reference to it would be dangling once the loop has ended
    // and a button is clicked.
    connect(*boton[i], &QToolButton::clicked, this, [this, i] {
      Seleccion[i]->setChecked(true);
      SeleccionarSubcuentas(i);
    });
  }
  botones->addStretch();
  TablaSubcuentas = new TTabla(this, PaginaRelacion, {.Name = QStringLiteral("TablaSubcuentas"), .Lineas = 14});
  // SeleccionarSubcuentas hides columns 2, 3 and 4 and resizes 0 and 1 by position, so a column
  // inserted or moved here must be followed there.
  TablaSubcuentas->setColumns({{QStringLiteral("COD"), QStringLiteral("Subcuenta"), 127, Qt::AlignLeft},
                               {QStringLiteral("NOM"), QStringLiteral("Denominación"), 387, Qt::AlignLeft},
                               {QStringLiteral("NOMCOM"), QStringLiteral("Nombre Comercial"), 274, Qt::AlignLeft},
                               {QStringLiteral("NIF"), QStringLiteral("N.I.F."), 100, Qt::AlignLeft},
                               {QStringLiteral("TIP"), QStringLiteral("Tipo"), 124, Qt::AlignLeft},
                               {QStringLiteral("NOACT"), QStringLiteral("N.A"), 30, Qt::AlignCenter}});
  relacion->addWidget(TablaSubcuentas, 1);

  // ---- The pages a stored subaccount opens ----
  auto* cliente = new QVBoxLayout(PaginaClienteProveedor);
  Barra7 = new TBarra(this, PaginaClienteProveedor, {.Name = QStringLiteral("Barra7")});
  cliente->addWidget(Barra7);
  EtiquetaClienteProveedor = new QLabel(PaginaClienteProveedor);
  EtiquetaClienteProveedor->setObjectName(QStringLiteral("EtiquetaClienteProveedor"));
  cliente->addWidget(EtiquetaClienteProveedor);
  CrearPaginaTercero(cliente);
  cliente->addStretch();
  // Movements and balances share these buttons, and FuncionConsulta serves both: 1 and 2 move
  // through the years, 7 and 8 through the subaccounts.
  const QStringList botonesConsulta = BotonesBarra({{1, QStringLiteral("Anterior*Ejercicio anterior")},
                                                   {2, QStringLiteral("Siguiente*Ejercicio siguiente")},
                                                   {7, QStringLiteral("Anterior*Subcuenta anterior")},
                                                   {8, QStringLiteral("Siguiente*Subcuenta siguiente")}});
  auto oculto = [this](QWidget* Pagina, const char* Nombre, int Barra, const char* Columna, TEntradaTipo Clase) {
    return CampoOcultoDetalle(this, Pagina, Nombre, Barra, Columna, Clase);
  };
  auto* movimientos = new QVBoxLayout(PaginaMovimientos);
  Barra3 = new TBarra(this, PaginaMovimientos, {.Name = QStringLiteral("Barra3")});
  movimientos->addWidget(Barra3);
  EtiquetaMovimientos = new QLabel(PaginaMovimientos);
  EtiquetaMovimientos->setObjectName(QStringLiteral("EtiquetaMovimientos"));
  movimientos->addWidget(EtiquetaMovimientos);
  // Barra3 loads the chosen movement into these hidden fields. Barra3DespuesdeLeer then takes the
  // series, document, way of entry and entry type from them to open the screen the movement came
  // from.
  CuentaApunte = oculto(PaginaMovimientos, "CuentaApunte", 3, "CTA", Texto);
  LineaApunte = oculto(PaginaMovimientos, "LineaApunte", 3, "LIN", Entero);
  Serie = oculto(PaginaMovimientos, "Serie", 3, "SER", Texto);
  Documento = oculto(PaginaMovimientos, "Documento", 3, "COD", Entero);
  Introduccion = oculto(PaginaMovimientos, "Introduccion", 3, "TIPINT", Entero);
  TipoAsiento = oculto(PaginaMovimientos, "TipoAsiento", 3, "ASITIP", Entero);
  TablaApuntes = new TTabla(this, PaginaMovimientos, {.Name = QStringLiteral("TablaApuntes"), .Lineas = 16});
  TablaApuntes->setColumns(ColumnasMovimientosSubcuenta(0));
  TablaApuntes->setColumnHidden(0, true);
  movimientos->addWidget(TablaApuntes, 1);
  auto* saldos = new QVBoxLayout(PaginaSaldos);
  Barra2 = new TBarra(this, PaginaSaldos, {.Name = QStringLiteral("Barra2")});
  saldos->addWidget(Barra2);
  EtiquetaSaldos = new QLabel(PaginaSaldos);
  EtiquetaSaldos->setObjectName(QStringLiteral("EtiquetaSaldos"));
  saldos->addWidget(EtiquetaSaldos);
  CuentaSaldo = oculto(PaginaSaldos, "CuentaSaldo", 2, "CTA", Texto);
  PeriodoSaldo = oculto(PaginaSaldos, "PeriodoSaldo", 2, "PER", Entero);
  TablaSaldos = new TTabla(this, PaginaSaldos, {.Name = QStringLiteral("TablaSaldos"), .Lineas = 16});
  TablaSaldos->setColumns(ColumnasSaldosSubcuenta(0));
  TablaSaldos->setColumnHidden(0, true);
  saldos->addWidget(TablaSaldos, 1);
  auto* norma = new QVBoxLayout(PaginaNorma);
  // Read-only and empty until the norm page is shown; LeerNormaContable fills it at that moment.
  Memoria1 = new QPlainTextEdit(PaginaNorma);
  Memoria1->setObjectName(QStringLiteral("Memoria1"));
  Memoria1->setReadOnly(true);
  norma->addWidget(Memoria1);

  // ---- The bars ----
  Barra1->Aplicar({.Name = QStringLiteral("Barra1"),
                   .Fichero = 415,
                   .Botones = BotonesBarra({{1, QStringLiteral("Diskette*Grabar subcuenta")},
                                            {2, QStringLiteral("Borrado*Borrar subcuenta")},
                                            {3, QStringLiteral("Nuevo*Insertar Nuevo Registro")},
                                            {5, QStringLiteral("Documento*Copiar título del plan de cuentas")},
                                            {6, QStringLiteral("Consulta*Copiar de otra Base de Datos")},
                                            {10, QStringLiteral("Listado*Listado de Plan de Cuentas")},
                                            {13, QStringLiteral("Lupa*Acceso a la ficha")}}),
                   .BarraRelacionada1 = Barra2,
                   .BarraRelacionada2 = Barra3,
                   .Grid = TablaSubcuentas,
                   .CampoClavePrimera = CodigoSubcuenta,
                   .CampoFoco = DescripcionSubcuenta,
                   .Construir = true});
  // Barra2 and Barra3 hang from Barra1 as its details, and the links go both ways: Barra1 names
  // them as related bars and each names Barra1. Their keys have two parts, the subaccount and then
  // the period (Barra2) or the line (Barra3). NoGrabarDetalle is set on both because these pages
  // are for consultation.
  Barra2->Aplicar({.Name = QStringLiteral("Barra2"),
                   .Fichero = 88,
                   .Botones = botonesConsulta,
                   .TipoBarra = Detalle1,
                   .BarraRelacionada1 = Barra1,
                   .Grid = TablaSaldos,
                   .CampoClavePrimera = CuentaSaldo,
                   .CampoClaveSegunda = PeriodoSaldo,
                   .Pagina = PaginaSaldos,
                   .Construir = true,
                   .NoGrabarDetalle = true});
  Barra3->Aplicar({.Name = QStringLiteral("Barra3"),
                   .Fichero = 87,
                   .Botones = botonesConsulta,
                   .TipoBarra = Detalle2,
                   .BarraRelacionada1 = Barra1,
                   .Grid = TablaApuntes,
                   .CampoClavePrimera = CuentaApunte,
                   .CampoClaveSegunda = LineaApunte,
                   .Pagina = PaginaMovimientos,
                   .Construir = true,
                   .NoGrabarDetalle = true});
  // This bar is given no file and no key field. The fields on its page are registered with bar 1,
  // so its save button has to go through Barra1, as Barra7Funcion does.
  Barra7->Aplicar({.Name = QStringLiteral("Barra7"),
                   .Botones = BotonesBarra({{1, QStringLiteral("Diskette*Grabar subcuenta")},
                                            {5, QStringLiteral("Adobe*Ficha cliente/proveedor")},
                                            {6, QStringLiteral("Excel*Ficha de cliente/proveedor en Excel")}}),
                   .Construir = true,
                   .NoInicializar = true});

  Barra1->OnFuncion = [this](QObject*, int f) { Barra1Funcion(f); };
  // The bool arrives by reference: the handler sets it to true to stop the save, and the delete
  // handler below works the same way.
  Barra1->OnAntesdeGrabar = [this](QObject*, bool& no) { Barra1AntesdeGrabar(no); };
  Barra1->OnOtrosProcesos = [this](QObject*) { Barra1OtrosProcesos(); };
  Barra1->OnDespuesdeGrabar = [this](QObject*) { Barra1DespuesdeGrabar(); };
  Barra1->OnAntesdeBorrar = [this](QObject*, bool& no) { Barra1AntesdeBorrar(no); };
  Barra1->OnDespuesdeBorrar = [this](QObject*) { VaciarEtiquetas(); };
  Barra1->OnDespuesdeLeer = [this](QObject*) { Barra1DespuesdeLeer(); };
  Barra7->OnFuncion = [this](QObject*, int f) { Barra7Funcion(f); };
  // The flag is left unnamed and untouched, so this handler never cancels a read; it only prepares
  // the data for it.
  Barra1->OnAntesdeLeer = [this](QObject*, bool&) { Barra1AntesdeLeer(); };
  Barra2->OnFuncion = [this](QObject*, int f) { FuncionConsulta(f); };
  Barra3->OnFuncion = [this](QObject*, int f) { FuncionConsulta(f); };
  Barra3->OnDespuesdeLeer = [this](QObject*) { Barra3DespuesdeLeer(); };
  CodigoSubcuenta->OnExit = [this](QObject*) { SalidaCodigoSubcuenta(); };
  // Keeps the heading of the third-party page in step while the description changes.
  // PonerEtiquetas writes the same text when a subaccount is read.
  DescripcionSubcuenta->OnCambio = [this](QObject*) {
    EtiquetaClienteProveedor->setText(TextoCodigo(CodigoSubcuenta) + QStringLiteral(". ") +
                                      DescripcionSubcuenta->Text().trimmed());
  };

  // Each level bar passes its own fields and the official list that function 5 takes the title
  // from.
  Barra4->OnFuncion = [this](QObject*, int f) {
    FuncionNivel(Barra4, CodigoGrupo, DescripcionGrupo, ListaGrupos2008, f);
  };
  Barra5->OnFuncion = [this](QObject*, int f) {
    FuncionNivel(Barra5, CodigoSubgrupo, DescripcionSubgrupo, ListaSubgrupos2008, f);
  };
  Barra6->OnFuncion = [this](QObject*, int f) {
    FuncionNivel(Barra6, CodigoCuenta, DescripcionCuenta, ListaCuentas2008, f);
  };
  // List 0 tells FuncionNivel that this level has no official titles, so function 5 generates the
  // auxiliary accounts instead.
  Barra8->OnFuncion = [this](QObject*, int f) { FuncionNivel(Barra8, CodigoAuxiliar, DescripcionAuxiliar, 0, f); };
  Barra5->OnDespuesdeLeer = [this](QObject*) { Barra5DespuesdeLeer(); };
  Barra6->OnDespuesdeLeer = [this](QObject*) { Barra6DespuesdeLeer(); };
  Barra8->OnDespuesdeLeer = [this](QObject*) { Barra8DespuesdeLeer(); };
  // Passes on the upper levels of the code being saved. A zero stands for a level that does not
  // apply: a subgroup has only a group above it.
  Barra5->OnOtrosProcesos = [this](QObject*) { CrearNivelesSuperiores(Grupo_Subgrupo->Ve(), 0, 0); };
  Barra6->OnOtrosProcesos = [this](QObject*) {
    CrearNivelesSuperiores(Grupo_Cuenta->Ve(), Subgrupo_Cuenta->Ve(), 0);
  };
  Barra8->OnOtrosProcesos = [this](QObject*) {
    // The value is the three-digit prefix set by Barra8DespuesdeLeer, so integer division gives
    // the levels above it: 430 / 100 = 4 is the group, 430 / 10 = 43 the subgroup, and 430 the
    // account.
    const qint64 cta = Cuenta_Auxiliar->Ve();
    CrearNivelesSuperiores(cta / 100, cta / 10, cta);
  };

  // The fields and the bars keep the size their properties give them.
  for (TComponente* c : Components())
    if (auto* w = qobject_cast<QWidget*>(c->Objeto());
        w && (qobject_cast<TEntrada*>(w) || qobject_cast<TEntradaConsulta*>(w) || qobject_cast<TIban*>(w) ||
              qobject_cast<TBarra*>(w)))
      w->setMinimumSize(w->size());
  resize(900, AlturaVentana(0, false));

  // Connected after the pages have been added. QTabWidget also emits currentChanged when its first
  // tab is inserted, and CambioPagina would then use fields that do not exist yet.
  connect(Cuaderno, &QTabWidget::currentChanged, this, [this](int i) { CambioPagina(i); });
  OnShow = MostrarVentana;
  OnClose = [](QObject* Sender, TCloseAction& Action) {
    // These values are shared by the whole application, so they are reset before the window goes;
    // otherwise they would still point to this screen when another one is opened.
    DatosPrincipal().FichaPaso = 0;
    DatosPrincipal().NumeroPaso = 0;
    ConfirmarCierreVentana(Sender, Action);
  };
  Loaded();
  // Every key of the screen reaches the subaccount bar first; on the
  // movement and balance pages F1, F2, F7 and F8 are their own bars'
  // functions.
  const TKeyEvent teclasBarra1 = OnKeyDown;
  // The handler installed so far is copied first and called at the end for the keys not taken
  // here. Calling OnKeyDown from inside the new handler would call itself without end.
  OnKeyDown = [this, teclasBarra1](QObject* Sender, quint16& Key, TShiftState Shift) {
    const int pagina = Cuaderno->currentIndex();
    // F1 to F8 become 1 to 8 and any other key becomes 0: F7 is F1 + 6, so it gives 7.
    const int funcion = Key >= VK::F1 && Key <= VK::F1 + 7 ? Key - VK::F1 + 1 : 0;
    // Only plain keys are diverted; with Shift, Ctrl or Alt held down the earlier handler gets
    // them.
    if ((pagina == kMovimientos || pagina == kSaldos) && Shift == 0 &&
        (funcion == 1 || funcion == 2 || funcion == 7 || funcion == 8)) {
      // Zeroing the key marks it as used, following the VCL convention, so that it does not run a
      // second function elsewhere.
      Key = 0;
      FuncionConsulta(funcion);
      return;
    }
    if (teclasBarra1) teclasBarra1(Sender, Key, Shift);
  };
  // Its marks are typed as its other fields are: Tab reaches them.
  CasillasEnTabulacion(this);
}

TF152::~TF152() = default;

// Builds one level page and hands the bar, both fields and the table back through the reference
// parameters, so the caller's members are set when it returns. The four level pages differ only in
// the arguments.
void TF152::CrearPaginaNivel(QWidget* Pagina, TBarra*& Barra, const QString& NombreBarra, const QStringList& Botones,
                             TEntrada*& Codigo, const QString& NombreCodigo, const QString& TituloCodigo,
                             int Longitud, TEntrada*& Descripcion, const QString& NombreDescripcion,
                             const QString& TituloDescripcion, TTabla*& Tabla, const QString& NombreTabla,
                             const QString& TituloColumna) {
  auto* capa = new QVBoxLayout(Pagina);
  Barra = new TBarra(this, Pagina, {.Name = NombreBarra});
  capa->addWidget(Barra);
  auto* fila = new QHBoxLayout;
  capa->addLayout(fila);
  // The bar's number is read from its name: "Barra4" without its first five characters leaves 4.
  // The name must therefore keep that form, since the number ties the fields to the bar and also
  // picks the file.
  const int numero = NombreBarra.mid(5).toInt();
  Codigo = new TEntrada(this, Pagina,
                        {.Name = NombreCodigo, .Barra = numero, .Field = QStringLiteral("COD"), .Tipo = Entero,
                         .LongitudEdit = Longitud, .Titulo = TituloCodigo, .TituloEsp = 75});
  Descripcion = new TEntrada(this, Pagina,
                             {.Name = NombreDescripcion, .Barra = numero, .Field = QStringLiteral("NOM"),
                              .LongitudEdit = 60, .Obligatorio = true, .Titulo = TituloDescripcion,
                              .TituloEsp = 95, .EdicionWidth = 380});
  fila->addWidget(Codigo);
  fila->addWidget(Descripcion);
  fila->addStretch();
  Tabla = new TTabla(this, Pagina, {.Name = NombreTabla, .Lineas = 16});
  Tabla->setColumns({{QStringLiteral("COD"), TituloColumna, 90, Qt::AlignRight},
                     {QStringLiteral("NOM"), QStringLiteral("Denominación"), 500, Qt::AlignLeft}});
  capa->addWidget(Tabla, 1);
  // Bars 4, 5 and 6 work on files 411, 412 and 413, and any other number on 449, which here is bar
  // 8. A further level page would need its own case.
  Barra->Aplicar({.Name = NombreBarra,
                  .Fichero = numero == 4 ? 411 : numero == 5 ? 412 : numero == 6 ? 413 : 449,
                  .Botones = Botones,
                  .Grid = Tabla,
                  .CampoClavePrimera = Codigo,
                  .CampoFoco = Descripcion,
                  .Construir = true});
}

TEntrada* TF152::CampoOculto(QWidget* Pagina, const QString& Nombre, int Barra, const QString& Columna) {
  // Invisible but still attached to a bar and a column, so the value travels with the record
  // although the user cannot edit it.
  return new TEntrada(this, Pagina,
                      {.Name = Nombre, .Barra = Barra, .Field = Columna, .Tipo = Entero, .LongitudEdit = 11,
                       .Titulo = Nombre, .Visible = false});
}

// ---- Activation ----

void TF152::FormActivate() {
  // Another screen may ask for a subaccount by leaving its code in SubcuentaPaso. PrimeraVez also
  // calls this method at its end, so the request is served on first opening as well as on later
  // activations.
  QPointer<TF152> yo(this);
  TDatosPrincipal& paso = DatosPrincipal();
  if (!paso.SubcuentaPaso.isEmpty()) {
    // Copied and then cleared before anything is read, so that a further activation, for example
    // after a message box, does not load the same subaccount again.
    const QString codigo = paso.SubcuentaPaso;
    paso.SubcuentaPaso.clear();
    Cuaderno->setCurrentIndex(kSubcuentas);
    CodigoSubcuenta->setText(codigo);
    // Acts as if the user had left the code field: the record is read and the read handlers run.
    // Those can show messages, so the window is checked before it is touched again.
    Barra1->SalidaCampoClave(1, Barra1);
    if (!yo) return;
    // The tab is visible only if the read found a customer or a supplier; for other kinds the
    // subaccount page stays in front.
    if (Cuaderno->isTabVisible(kClienteProveedor)) Cuaderno->setCurrentIndex(kClienteProveedor);
  }
}

void TF152::PrimeraVez() {
  QPointer<TF152> yo(this);
  const TParametrosActual& p = ParametrosActual();
  // Codes are expanded to this number of digits, so without it the screen cannot work: it warns,
  // clears the bar and closes.
  if (p.DigitosPlan == 0) {
    MensajeAviso(QStringLiteral("No se ha indicado el número de dígitos del plan de cuentas"), QString());
    if (!yo) return;
    Barra1->Inicializar(false, false);
    Close();
    return;
  }
  // Asks for the download only when the file is not found under the program's root. The search
  // ignores case, so a file whose name differs only in capitals still counts as present.
  if (const TAplicacion* app = ObtenerAplicacion()) {
    const QString raiz = RutaPlataforma(app->DiscoPrograma + app->RutaRaiz);
    if (BuscarSinMayusculas(raiz, QStringLiteral("VZKUTIL/FICHEROS/CONN003.TXT")).isEmpty())
      ComprobarDescarga(QStringLiteral("FICCONUTIL"));
  }
  if (!yo) return;
  Ejercicio = p.PeriodoDefecto;
  // The default start is a yyyymmdd number, and dividing by 10000 leaves the year: 20240101 gives
  // 2024.
  AnoEjercicio = p.InicioDefecto / 10000;
  VaciarEtiquetas();
  // Checking the button in code does not emit the tool button's clicked signal, so the filter
  // itself is applied by the explicit SeleccionarSubcuentas(0) below.
  Seleccion[0]->setChecked(true);
  PaginasSubcuenta(false);
  MostrarPagina(kClienteProveedor, false);
  // A company without auxiliary digits has no auxiliary level, so its page is hidden.
  // SeleccionarSubcuentas repeats the test each time it brings the level pages back.
  if (p.DigitosAuxiliar != 0)
    CodigoAuxiliar->setLongitudEdit(p.DigitosAuxiliar);
  else
    MostrarPagina(kAuxiliares, false);
  SeleccionarSubcuentas(0);
  Cuaderno->setCurrentIndex(kSubcuentas);
  // Both icons start disabled, as no subaccount has been read. Barra1DespuesdeLeer enables 13 for
  // the kinds that have a record screen.
  Barra1->DesactivarIcono(6);
  Barra1->DesactivarIcono(13);
  CodigoSubcuenta->Foco();
  // The pending request is served last, because the steps above hide the third-party page and
  // return to the subaccount page, which would undo what FormActivate shows.
  if (!yo || !isVisible()) return;
  FormActivate();
}

// ---- Pages ----

void TF152::MostrarPagina(int Indice, bool Visible) { Cuaderno->setTabVisible(Indice, Visible); }

// These three pages make sense only for a subaccount already stored. The third-party page is
// handled apart, since it depends on the kind and also appears for a new subaccount.
void TF152::PaginasSubcuenta(bool Visible) {
  for (int i : {kMovimientos, kSaldos, kNorma}) MostrarPagina(i, Visible);
}

void TF152::CambioPagina(int Indice) {
  // The page's own code field takes the focus.
  if (Indice == kNorma) LeerNormaContable();
  // The third-party and norm pages fall to the default and get no focus here; TipoSalidaconCambio
  // gives it to the tax id itself after switching pages.
  switch (Indice) {
    case kGrupos: CodigoGrupo->Foco(); break;
    case kSubgrupos: CodigoSubgrupo->Foco(); break;
    case kCuentas: CodigoCuenta->Foco(); break;
    case kAuxiliares: CodigoAuxiliar->Foco(); break;
    case kSubcuentas: CodigoSubcuenta->Foco(); break;
    case kMovimientos: TablaApuntes->setFocus(); break;
    case kSaldos: TablaSaldos->setFocus(); break;
    default: break;
  }
}

void TF152::VaciarEtiquetas() {
  EtiquetaMovimientos->clear();
  EtiquetaSaldos->clear();
}

void TF152::PonerEtiquetas() {
  const QString c = TextoCodigo(CodigoSubcuenta);
  const QString n = DescripcionSubcuenta->Text().trimmed();
  const QString e = Ejercicio;
  QString saldos = QStringLiteral("SALDOS EJERCICIO ") + e + QStringLiteral(". ") + c;
  QString movimientos = QStringLiteral("MOVIMIENTOS EJERCICIO ") + e + QStringLiteral(". ") + c;
  // Barra1AntesdeLeer has set SubcuentaaLeer to the code whose data the chosen year uses. If it is
  // the code typed, the name simply follows. If it differs, both appear: 4300001 read as 4300009
  // shows "4300001 (*4300009)". If it is empty, the name is left out of these two headings.
  if (SubcuentaaLeer == c) {
    saldos += QStringLiteral(". ") + n;
    movimientos += QStringLiteral(". ") + n;
  } else if (!SubcuentaaLeer.isEmpty()) {
    saldos += QStringLiteral(" (*") + SubcuentaaLeer + QStringLiteral(") ") + n;
    movimientos += QStringLiteral(" (*") + SubcuentaaLeer + QStringLiteral(")") + n;
  }
  EtiquetaSaldos->setText(saldos);
  EtiquetaMovimientos->setText(movimientos);
  EtiquetaClienteProveedor->setText(c + QStringLiteral(". ") + n);
}

// ---- The kind filter ----

void TF152::SeleccionarSubcuentas(int Eleccion) {
  // Anything outside 0 to 5 becomes 0 (all), which also keeps the index inside the array of marks.
  if (Eleccion < 0 || Eleccion > 5) Eleccion = 0;
  // Remembered so that Barra1DespuesdeGrabar can apply the same kind again after a save.
  FEleccion = Eleccion;
  for (QLabel* m : Marcador) m->setVisible(false);
  Marcador[Eleccion]->setVisible(true);
  // The grid is filtered by TIP for kinds 1 to 5; kind 0 passes an empty filter and so lists every
  // kind.
  switch (Eleccion) {
    case 1: Barra1->AnadirFiltroTabla("TIP=1"); break;
    case 2: Barra1->AnadirFiltroTabla("TIP=2"); break;
    case 3: Barra1->AnadirFiltroTabla("TIP=3"); break;
    case 4: Barra1->AnadirFiltroTabla("TIP=4"); break;
    case 5: Barra1->AnadirFiltroTabla("TIP=5"); break;
    default: Barra1->AnadirFiltroTabla(""); break;
  }
  // The look-up offers the same kind, with its columns; pointed at file
  // 415 again, it leaves the inactive subaccounts out.
  CodigoSubcuenta->SQLGrid =
      Eleccion == 0 ? TCadenaFiltro() : TCadenaFiltro(Igual(QStringLiteral("TIP"), Eleccion));
  CodigoSubcuenta->CamposGrid = CamposGridSubcuentas(Eleccion);
  Barra1->CambiarCamposSubcuenta(415);
  // The level pages are offered only while all kinds are listed. With one kind chosen, the
  // notebook keeps just the pages about subaccounts.
  const bool niveles = Eleccion == 0;
  for (int i : {kGrupos, kSubgrupos, kCuentas}) MostrarPagina(i, niveles);
  MostrarPagina(kAuxiliares, niveles && ParametrosActual().DigitosAuxiliar != 0);
  // The grid's columns by the kind shown.
  const bool terceros = Eleccion == 1 || Eleccion == 2;
  QList<TColumna> columnas = TablaSubcuentas->Columns();
  const QString nombre = terceros ? QStringLiteral("Nombre fiscal") : QStringLiteral("Denominación");
  // The columns are set again only when the heading really changes. This comes before the hiding
  // and the widths, which address columns by position and must apply to the final set.
  if (columnas.size() > 1 && columnas[1].Titulo != nombre) {
    columnas[1].Titulo = nombre;
    TablaSubcuentas->setColumns(columnas);
  }
  // The commercial name shows for customers and suppliers, the tax id for those and for all, and
  // the kind only when all are listed, since it would otherwise repeat the filter.
  TablaSubcuentas->setColumnHidden(2, !terceros);
  TablaSubcuentas->setColumnHidden(3, Eleccion > 2);
  TablaSubcuentas->setColumnHidden(4, Eleccion != 0);
  // The widths make up for the hidden columns so that the total barely changes: all gives 127 +
  // 387 + 100 + 124 + 30 = 768, customers 92 + 274 + 274 + 100 + 30 = 770, and the other kinds 127
  // + 611 + 30 = 768.
  TablaSubcuentas->setColumnWidth(0, terceros ? 92 : 127);
  TablaSubcuentas->setColumnWidth(1, terceros ? 274 : Eleccion == 0 ? 387 : 611);
}

// ---- The subaccount page ----

void TF152::SalidaCodigoSubcuenta() {
  // On leaving the field, the typed text is replaced by the code proposed for the chart's number
  // of digits. An empty field is left alone, and if the proposal fails the user gets the message
  // and keeps the text as typed.
  const QString texto = CodigoSubcuenta->Text().trimmed();
  if (texto.isEmpty()) return;
  try {
    const QString nuevo = ProponerCodigoSubcuenta(texto, ParametrosActual().DigitosPlan);
    if (nuevo != texto) CodigoSubcuenta->setText(nuevo);
  } catch (const ErrorPrograma& e) {
    MensajeAviso(e.Mensaje(), QString());
  }
}

void TF152::Barra1Funcion(int Funcion) {
  // Keys reach this bar from any page, so the function is first handed to the bar of the page
  // shown. Only the subaccount page goes on to the code below the switch.
  switch (Cuaderno->currentIndex()) {
    case kGrupos: FuncionNivel(Barra4, CodigoGrupo, DescripcionGrupo, ListaGrupos2008, Funcion); return;
    case kSubgrupos: FuncionNivel(Barra5, CodigoSubgrupo, DescripcionSubgrupo, ListaSubgrupos2008, Funcion); return;
    case kCuentas: FuncionNivel(Barra6, CodigoCuenta, DescripcionCuenta, ListaCuentas2008, Funcion); return;
    case kAuxiliares: FuncionNivel(Barra8, CodigoAuxiliar, DescripcionAuxiliar, 0, Funcion); return;
    case kClienteProveedor: Barra7Funcion(Funcion); return;
    case kMovimientos:
    case kSaldos:
      FuncionConsulta(Funcion);
      return;
    case kNorma:
      // The norm page has no functions.
      return;
    default: break;
  }
  QPointer<TF152> yo(this);
  // A save, a delete or a new record may end with the window gone, hence the check before the
  // pages are touched. Only a new record needs more work: the pages and icons of the previous
  // subaccount are withdrawn.
  if (FuncionRegistro(Barra1, Funcion)) {
    if (!yo || Funcion != 3) return;
    PaginasSubcuenta(false);
    Barra1->DesactivarIcono(6);
    Barra1->DesactivarIcono(13);
    return;
  }
  switch (Funcion) {
    case 5:
      CopiarTituloSubcuenta();
      break;
    case 10:
      if (TAplicacion* app = ObtenerAplicacion()) app->EntrarenOpcion(153);
      // Function 10, the chart listing, is a screen of its own, opened as option 153.
      break;
    case 13:
      AccesoFicha();
      break;
    default:
      break;
  }
}

// The title is looked up by the account level in the hidden Cuenta field, which
// Barra1DespuesdeLeer fills, so the code must have been read first. When the list has no title for
// it, the description stays as it was.
void TF152::CopiarTituloSubcuenta() {
  if (TextoCodigo(CodigoSubcuenta).isEmpty()) return;
  bool hallado = false;
  const QString titulo =
      TituloOficial(ListaCuentas2008, Cuenta->Ve(), ParametrosActual().TipoPlan, hallado);
  if (hallado) {
    DescripcionSubcuenta->setText(titulo);
    // Marks the record as changed, so that a title set by the program counts as an edit still to
    // be saved.
    Barra1->setHayModificacion(true);
  }
}

void TF152::AccesoFicha() {
  const int tipo = Tipo->Ve();
  // Kind 3 opens screen 95, kind 4 screen 17 and kind 5 screen 84. Any other kind gives 0 and
  // nothing opens. The screen receives the code and the number 152, which tells it where the
  // request came from.
  const int pantalla = tipo == 3 ? 95 : tipo == 4 ? 17 : tipo == 5 ? 84 : 0;
  if (pantalla == 0) return;
  if (TAplicacion* app = ObtenerAplicacion())
    app->EntrarenOpcion(pantalla, TPasoPantalla{.CuentaPaso = TextoCodigo(CodigoSubcuenta), .FichaPaso = 152});
}

void TF152::Barra1AntesdeGrabar(bool& NoGrabar) {
  // A save through Barra1 is accepted only from the pages that belong to the subaccount. The level
  // pages have bars of their own, and the movement and balance pages are only consulted.
  const int pagina = Cuaderno->currentIndex();
  if (pagina != kSubcuentas && pagina != kClienteProveedor && pagina != kNorma) {
    NoGrabar = true;
    return;
  }
  // Noted before the save, while the bar still tells a new record from a stored one;
  // Barra1DespuesdeGrabar relies on both values.
  NuevaCuenta = Barra1->Insertar;
  TipoCuenta = Tipo->Ve();
  // The levels of the code are saved with it.
  const QString codigo = TextoCodigo(CodigoSubcuenta);
  // Worked out again from the code at the moment of saving, so the stored levels match it even if
  // the hidden fields held something else.
  const TNivelesCodigo n = NivelesCodigo(codigo, ParametrosActual().DigitosAuxiliar);
  Grupo->setValor(n.Grupo);
  Subgrupo->setValor(n.Subgrupo);
  Cuenta->setValor(n.Cuenta);
  CuentaAuxiliar->setValor(n.Auxiliar);
  // Keeps the code within reach for Barra1DespuesdeGrabar, which passes it to the fixed-asset
  // screen and then clears it.
  DatosPrincipal().CuentaPaso = codigo;
  DatosPrincipal().FichaPaso = 152;
}

void TF152::Barra1OtrosProcesos() {
  const TParametrosActual& p = ParametrosActual();
  const QString codigo = TextoCodigo(CodigoSubcuenta);
  // Passes the code and description on so that the upper levels are created too, using the
  // company's auxiliary digits and type of chart.
  CrearNivelesSubcuenta(codigo, DescripcionSubcuenta->Text().trimmed(), p.DigitosAuxiliar, p.TipoPlan);
  // The tax id's data, as stored with the subaccount, into the common
  // register.
  if (!LocalizarRegistro(415, codigo)) return;
  // Reads columns of the record located just above, so LocalizarRegistro must come first and
  // succeed. A null column becomes an empty text, which lets the calls below treat null and blank
  // alike.
  auto leer = [](const char* columna) {
    QVariant v;
    LeerCampo(415, QLatin1String(columna), v);
    return v.isNull() ? QString() : v.toString().trimmed();
  };
  const QString nif = leer("NIF");
  // The common register is keyed by the tax id, so a subaccount without one leaves it untouched.
  if (nif.isEmpty()) return;
  GrabarDatosNIF(nif, leer("NOM"), leer("NOMCOM"), leer("DIR"), static_cast<int>(TextoAEntero(leer("POS"))),
                 leer("POB"), leer("PRO"), leer("TEL"), leer("PAI"));
}

void TF152::Barra1DespuesdeGrabar() {
  QPointer<TF152> yo(this);
  TDatosPrincipal& paso = DatosPrincipal();
  // The question is asked only for a new subaccount of kind 3. The tests run from left to right,
  // so other saves show no message.
  if (NuevaCuenta && TipoCuenta == 3 &&
      Confirmar(QStringLiteral("¿Desea crear la Ficha de Inmovilizado?"), QString(), true)) {
    if (!yo) return;
    if (TAplicacion* app = ObtenerAplicacion())
      app->EntrarenOpcion(95, TPasoPantalla{.CuentaPaso = paso.CuentaPaso, .FichaPaso = 152});
  }
  if (!yo) return;
  // The shared values are cleared only now, because the fixed-asset screen opened above needed
  // them. The window then goes back to its starting state: extra pages hidden, subaccount page in
  // front, the same kind filter applied and the focus on the code.
  paso.CuentaPaso.clear();
  paso.FichaPaso = 0;
  NuevaCuenta = false;
  VaciarEtiquetas();
  PaginasSubcuenta(false);
  MostrarPagina(kClienteProveedor, false);
  Cuaderno->setCurrentIndex(kSubcuentas);
  SeleccionarSubcuentas(FEleccion);
  CodigoSubcuenta->Foco();
}

void TF152::Barra1AntesdeBorrar(bool& NoBorrar) {
  // The same page rule as for saving: a delete through Barra1 is refused from pages that do not
  // belong to the subaccount.
  const int pagina = Cuaderno->currentIndex();
  if (pagina != kSubcuentas && pagina != kClienteProveedor && pagina != kNorma) {
    NoBorrar = true;
    return;
  }
  // The confirmation appears only when the subaccount has movements. Answering no cancels the
  // delete; answering yes lets it go on despite them.
  if (SubcuentaConMovimientos(TextoCodigo(CodigoSubcuenta)) &&
      !Confirmar(QStringLiteral("La Subcuenta interviene en alguno de los asientos grabados"),
                 QStringLiteral("Confirme si desea eliminarla"), false))
    NoBorrar = true;
}

void TF152::Barra1DespuesdeLeer() {
  QPointer<TF152> yo(this);
  const TParametrosActual& p = ParametrosActual();
  const QString codigo = TextoCodigo(CodigoSubcuenta);
  // With no code there are no levels to check and nothing to show, so the pages stay as they are.
  if (codigo.isEmpty()) return;
  const TNivelesCodigo n = NivelesCodigo(codigo, p.DigitosAuxiliar);
  Grupo->setValor(n.Grupo);
  Subgrupo->setValor(n.Subgrupo);
  Cuenta->setValor(n.Cuenta);
  CuentaAuxiliar->setValor(n.Auxiliar);

  QString mensaje;
  try {
    // Levels are checked from the top down and the first unknown one gives the message, so the
    // user creates them in order. A failure while checking also becomes the message, and the code
    // is then rejected in the same way.
    if (!NivelConocido(FicheroGrupos2008, ListaGrupos2008, n.Grupo))
      mensaje = QStringLiteral("El Grupo contable no ha sido creado");
    else if (!NivelConocido(FicheroSubgrupos2008, ListaSubgrupos2008, n.Subgrupo))
      mensaje = QStringLiteral("El Subgrupo contable no ha sido creado");
    else if (!NivelConocido(FicheroCuentas2008, ListaCuentas2008, n.Cuenta))
      mensaje = QStringLiteral("La Cuenta contable no ha sido creada");
  } catch (const ErrorPrograma& e) {
    mensaje = e.Mensaje();
  }
  if (!mensaje.isEmpty()) {
    MensajeAviso(mensaje, QString());
    if (!yo) return;
    // The rejected code is cleared and the focus goes back to its field. The window is checked
    // after the message and again after the clearing, since either may outlive it.
    Barra1->Inicializar(false, false);
    if (!yo) return;
    CodigoSubcuenta->Foco();
    return;
  }

  // A code not yet on file has no movements, balances or stored account, so those pages appear
  // only for a stored record.
  const bool guardada = !Barra1->Insertar;
  PonerEtiquetas();
  PaginasSubcuenta(guardada);
  // The functions of the movement and balance pages.
  for (TBarra* b : {Barra2, Barra3})
    for (int i : {1, 2, 7, 8}) b->ActivarIcono(i);
  const int tipo = Tipo->Ve();
  if (tipo == 1 || tipo == 2) {
    // Noted before the pages change. The notebook jumps to the third-party page only if the user
    // was on the subaccount page; someone stepping through subaccounts from the movements stays
    // there.
    const bool enSubcuentas = Cuaderno->currentIndex() == kSubcuentas;
    MostrarPagina(kClienteProveedor, true);
    // Titles, visible fields and lists are set for this kind before the page comes to the front.
    PrepararPaginaTercero(tipo);
    if (!yo) return;
    if (enSubcuentas) Cuaderno->setCurrentIndex(kClienteProveedor);
  } else {
    MostrarPagina(kClienteProveedor, false);
  }
  // Kinds 3 to 5 are the ones AccesoFicha has a screen for, so the two ranges must stay the same.
  if (tipo >= 3 && tipo <= 5)
    Barra1->ActivarIcono(13);
  else
    Barra1->DesactivarIcono(13);
  Barra1->DesactivarIcono(6);
}

// ---- The level pages ----

void TF152::FuncionNivel(TBarra* Barra, TEntrada* Codigo, TEntrada* Descripcion, int Lista, int Funcion) {
  // Save, delete and new are settled by FuncionRegistro, which is tried first; of the remaining
  // functions only 5 means something here.
  if (FuncionRegistro(Barra, Funcion) || Funcion != 5) return;
  if (Lista == 0) {
    GenerarAuxiliares();
    return;
  }
  // With no code there is nothing to look up, so the description is not touched.
  if (Codigo->Ve() == 0) return;
  bool hallado = false;
  // A code that is not in the official list leaves the description as typed; one that is found
  // replaces it and marks the record as changed.
  const QString nombre = NombreOficial(Lista, Codigo->Ve(), hallado);
  if (!hallado) return;
  Descripcion->setText(nombre);
  Barra->setHayModificacion(true);
}

void TF152::RechazarNivel(TBarra* Barra, TEntrada* Codigo, const QString& Mensaje) {
  // The message is shown while the wrong code is still visible; only then is the bar cleared and
  // the code field given the focus. Both the message and the clearing are followed by a check that
  // the window still exists.
  QPointer<TF152> yo(this);
  MensajeAviso(Mensaje, QString());
  if (!yo) return;
  Barra->Inicializar(false, false);
  if (!yo) return;
  Codigo->Foco();
}

void TF152::Barra5DespuesdeLeer() {
  // Integer division drops the last digit, so subgroup 43 belongs to group 4. Codes 1 to 9 would
  // give group 0, which is why they are turned away first.
  const qint64 codigo = CodigoSubgrupo->Ve();
  if (codigo > 0 && codigo < 10) {
    RechazarNivel(Barra5, CodigoSubgrupo, QStringLiteral("El código de subgrupo debe ser mayor o igual de 10"));
    return;
  }
  const qint64 grupo = codigo / 10;
  Grupo_Subgrupo->setValor(grupo);
  if (!NivelConocido(FicheroGrupos2008, ListaGrupos2008, grupo))
    RechazarNivel(Barra5, CodigoSubgrupo, QStringLiteral("El grupo contable no ha sido creado"));
}

void TF152::Barra6DespuesdeLeer() {
  // Only new accounts are checked; a stored one keeps the levels it was saved with.
  if (!Barra6->Insertar) return;
  const qint64 codigo = CodigoCuenta->Ve();
  if (codigo > 0 && codigo < 100) {
    RechazarNivel(Barra6, CodigoCuenta, QStringLiteral("El código de la cuenta de mayor debe ser mayor o igual de 100"));
    return;
  }
  // The prefixes are taken from the text because an account may have three or four digits: 430 and
  // 4300 both give group 4 and subgroup 43, which a division by a fixed number would not.
  const QString texto = QString::number(codigo);
  const qint64 grupo = Prefijo(texto, 1), subgrupo = Prefijo(texto, 2);
  Grupo_Cuenta->setValor(grupo);
  Subgrupo_Cuenta->setValor(subgrupo);
  if (!NivelConocido(FicheroGrupos2008, ListaGrupos2008, grupo))
    RechazarNivel(Barra6, CodigoCuenta, QStringLiteral("El grupo contable no ha sido creado"));
  else if (!NivelConocido(FicheroSubgrupos2008, ListaSubgrupos2008, subgrupo))
    RechazarNivel(Barra6, CodigoCuenta, QStringLiteral("El subgrupo contable no ha sido creado"));
}

void TF152::Barra8DespuesdeLeer() {
  if (!Barra8->Insertar) return;
  const int digitos = ParametrosActual().DigitosAuxiliar;
  const qint64 codigo = CodigoAuxiliar->Ve();
  // The code must have exactly the company's number of digits. With 5, 43001 passes and 4300 is
  // rejected; a code of 0 is not measured.
  if (codigo != 0 && QString::number(codigo).size() != digitos) {
    RechazarNivel(Barra8, CodigoAuxiliar,
                  QStringLiteral("El código de la cuenta auxiliar debe tener ") + QString::number(digitos) +
                      QStringLiteral(" dígitos"));
    return;
  }
  const QString texto = EnteroATexto(codigo, digitos);
  // With 43001 the group is 4, the subgroup 43 and the account 430. The account goes into
  // Cuenta_Auxiliar, from which the bar's OnOtrosProcesos works out all three levels when saving.
  const qint64 grupo = Prefijo(texto, 1), subgrupo = Prefijo(texto, 2), cuenta = Prefijo(texto, 3);
  Grupo_Auxiliar->setValor(grupo);
  Subgrupo_Auxiliar->setValor(subgrupo);
  Cuenta_Auxiliar->setValor(cuenta);
  // One message at most: the chain stops at the highest level that is unknown, because a lower one
  // cannot be created without it.
  if (!NivelConocido(FicheroGrupos2008, ListaGrupos2008, grupo))
    RechazarNivel(Barra8, CodigoAuxiliar, QStringLiteral("El grupo contable no ha sido creado"));
  else if (!NivelConocido(FicheroSubgrupos2008, ListaSubgrupos2008, subgrupo))
    RechazarNivel(Barra8, CodigoAuxiliar, QStringLiteral("El subgrupo contable no ha sido creado"));
  else if (!NivelConocido(FicheroCuentas2008, ListaCuentas2008, cuenta))
    RechazarNivel(Barra8, CodigoAuxiliar, QStringLiteral("La cuenta de mayor no ha sido creada"));
}

void TF152::GenerarAuxiliares() {
  const TParametrosActual& p = ParametrosActual();
  // The progress window is closed on both ways out, and before any error is shown, so the two
  // never overlap. The callback passes each progress text on to it.
  AbrirMensajeProceso(QStringLiteral("Generando cuentas auxiliares"), false);
  try {
    GenerarCuentasAuxiliares(p.DigitosPlan, p.DigitosAuxiliar,
                             [](const QString& texto) { ActualizarMensajeProceso(texto); });
  } catch (const ErrorPrograma& e) {
    CerrarMensajeProceso();
    MensajeAviso(e.Mensaje(), QString());
    return;
  }
  CerrarMensajeProceso();
  // The accounts were generated outside this bar, so its grid must be read again to show them.
  // This is reached only when the generation succeeds.
  Barra8->ActualizarGrid();
}

// ---- Page 5: the customer or supplier data ----

namespace {

// Titles are converted from UTF-8 because they carry accents, as in "Población"; read as Latin-1
// they would come out garbled. Names and columns are plain ASCII, so QLatin1String is enough for
// them. Registering with bar 1 makes the field part of the subaccount record.
TEntrada* CampoTexto(TFormulario* f, QWidget* Padre, const char* Nombre, const char* Campo, int Longitud,
                     const char* Titulo, int TituloEsp, int Ancho, bool Mayusculas = false) {
  return new TEntrada(f, Padre,
                      {.Name = QLatin1String(Nombre), .Barra = 1, .Field = QLatin1String(Campo),
                       .LongitudEdit = Longitud, .Mayusculas = Mayusculas, .Titulo = QString::fromUtf8(Titulo),
                       .TituloEsp = TituloEsp, .EdicionWidth = Ancho});
}

TEntrada* CampoMarca(TFormulario* f, QWidget* Padre, const char* Nombre, const char* Campo, const char* Titulo) {
  return new TEntrada(f, Padre,
                      {.Name = QLatin1String(Nombre), .Barra = 1, .TipoEntrada = TeCheck,
                       .Field = QLatin1String(Campo), .Titulo = QString::fromUtf8(Titulo), .TituloEsp = 190});
}

// A look-up of a list of a two-key table (428, 919, 920) by its code.
TEntradaConsulta* CampoLista(TFormulario* f, QWidget* Padre, const char* Nombre, const char* Campo, int Fichero,
                             int Lista, const QString& Columnas, TEntradaConsultaTipo Tipo, int Longitud,
                             const char* Titulo, int TituloEsp) {
  // EntradaSegundaValor holds the list number, so one table serves many lists and the user types
  // only the code inside the list. PrepararPaginaTercero changes that value for Clave. Text codes
  // are forced to capitals; integer ones are not.
  return new TEntradaConsulta(f, Padre,
                              {.Name = QLatin1String(Nombre), .Barra = 1, .Field = QLatin1String(Campo),
                               .FicheroSalida = Fichero, .CampoEntrada1 = QStringLiteral("TIP"),
                               .CampoEntrada2 = QStringLiteral("COD"), .EntradaSegundaValor = QString::number(Lista),
                               .CampoSalida1 = QStringLiteral("NOM"), .CamposGrid = Columnas, .Tipo = Tipo,
                               .Mayusculas = Tipo == ecTexto, .LongitudEdit = Longitud,
                               .Titulo = QString::fromUtf8(Titulo), .TituloEsp = TituloEsp, .WidthEntrada = 50,
                               .WidthSalida = 180});
}

// A subaccount look-up of file 415 restricted by Restriccion.
TEntradaConsulta* CampoSubcuentaPagina(TFormulario* f, QWidget* Padre, const char* Nombre, const char* Campo,
                                       const char* Titulo, const TCadenaFiltro& Restriccion) {
  // Restriccion goes to SQLGrid: groups 6 and 7 for the expense or income subaccount, and TIP=4
  // for the payment or collection one.
  return new TEntradaConsulta(f, Padre,
                              {.Name = QLatin1String(Nombre), .Barra = 1, .Field = QLatin1String(Campo),
                               .FicheroSalida = 415, .CampoEntrada1 = QStringLiteral("COD"),
                               .CampoSalida1 = QStringLiteral("NOM"),
                               .CamposGrid = QStringLiteral("COD(100/Subcuenta),NOM(300/Descripción)"),
                               .SQLGrid = Restriccion, .EntradaEspecial = ecSubcuenta,
                               .MensajeError = QStringLiteral("Subcuenta"), .CampoSubcuenta = true,
                               .LongitudEdit = 12, .Titulo = QString::fromUtf8(Titulo), .TituloEsp = 210,
                               .WidthEntrada = 100, .WidthSalida = 164});
}

// A short code typed for a subaccount field is expanded to the chart's
// digits before its look-up reads it.
void ExpandirAntesDeLeer(TEntradaConsulta* Campo) {
  // A text already as long as the chart's codes is left alone, as is an empty one, and with no
  // digits configured nothing is expanded. The handler captures the field it belongs to.
  Campo->OnAntesdeLeer = [Campo](QObject*) {
    const QString texto = Campo->Text().trimmed();
    const int digitos = ParametrosActual().DigitosPlan;
    if (!texto.isEmpty() && digitos > 0 && texto.size() != digitos) Campo->setText(ExpandirCuenta(texto, digitos));
  };
}

}  // namespace

// Called by the constructor before Barra1 receives its settings. The fields go into five panels
// but are registered with bar 1, so they are read and saved with the subaccount whichever of them
// are visible.
void TF152::CrearPaginaTercero(QBoxLayout* Capa) {
  QWidget* pagina = PaginaClienteProveedor;
  // Creates a panel in the member passed by reference and returns its grid, which r then points to
  // until the next panel is made.
  auto panel = [&](TPanelVZK*& Panel, const char* Nombre, const char* Titulo) {
    Panel = new TPanelVZK(this, pagina, {.Name = QLatin1String(Nombre), .Titulo = QString::fromUtf8(Titulo)});
    auto* rejilla = new QGridLayout(Panel);
    rejilla->setContentsMargins(6, 22, 6, 6);
    Capa->addWidget(Panel);
    return rejilla;
  };

  QGridLayout* r = panel(PanelTercero, "PanelTercero", "Datos cliente/proveedor");
  NombreComercial = CampoTexto(this, PanelTercero, "NombreComercial", "NOMCOM", 40, "Nombre Comercial", 125, 280);
  Domicilio = CampoTexto(this, PanelTercero, "Domicilio", "DIR", 60, "Domicilio", 125, 330);
  Postal = new TEntrada(this, PanelTercero,
                        {.Name = QStringLiteral("Postal"), .Barra = 1, .Ceros = true, .Field = QStringLiteral("POS"),
                         .Tipo = Entero, .LongitudEdit = 5, .Titulo = QStringLiteral("C. Postal"), .TituloEsp = 125,
                         .EdicionWidth = 60});
  Poblacion = CampoTexto(this, PanelTercero, "Poblacion", "POB", 30, "Población", 80, 220, true);
  Provincia = CampoTexto(this, PanelTercero, "Provincia", "PRO", 30, "Provincia", 125, 220, true);
  Telefono = CampoTexto(this, PanelTercero, "Telefono", "TEL", 30, "Teléfonos", 80, 220);
  Pais = CampoPais(this, PanelTercero,
                   {.Name = QStringLiteral("Pais"), .Barra = 1, .Field = QStringLiteral("PAI"),
                    .Titulo = QStringLiteral("País"), .TituloEsp = 125, .WidthEntrada = 40, .WidthSalida = 180});
  EMail = CampoTexto(this, PanelTercero, "EMail", "MAIL", 60, "e-mail", 80, 280);
  Observaciones = CampoTexto(this, PanelTercero, "Observaciones", "TEXOBS", 250, "Observaciones", 125, 520);
  // The member NIF hides the field type of the same name, so the type has to be written ::NIF.
  NIF = new TEntrada(this, PanelTercero,
                     {.Name = QStringLiteral("NIF"), .Barra = 1, .Field = QStringLiteral("NIF"), .Tipo = ::NIF,
                      .LongitudEdit = 14, .Mayusculas = true, .Titulo = QStringLiteral("N.I.F."), .TituloEsp = 125});
  TipoIdentificador = new TEntrada(this, PanelTercero,
                                   {.Name = QStringLiteral("TipoIdentificador"), .Barra = 1,
                                    .TipoEntrada = TeOpciones, .Field = QStringLiteral("TIPIDE"), .Tipo = Entero,
                                    .TabladeOpciones = 44, .Titulo = QStringLiteral("Tipo de identificador"),
                                    .TituloEsp = 150});
  Web = CampoTexto(this, PanelTercero, "Web", "WEB", 60, "Página web", 125, 280);
  CCC = new TIban(this, PanelTercero,
                  {.Name = QStringLiteral("CCC"), .Barra = 1, .Field = QStringLiteral("CCC"),
                   .Titulo = QStringLiteral("Datos bancarios (IBAN / CCC)"), .TituloEsp = 190, .LongitudEdit = 24,
                   .EdicionWidth = 230, .SalidaWidth = 150});
  r->addWidget(NIF, 0, 0);
  r->addWidget(TipoIdentificador, 0, 1);
  r->addWidget(NombreComercial, 1, 0);
  r->addWidget(Domicilio, 2, 0);
  r->addWidget(Postal, 3, 0);
  r->addWidget(Poblacion, 3, 1);
  r->addWidget(Provincia, 4, 0);
  r->addWidget(Telefono, 4, 1);
  r->addWidget(Pais, 5, 0);
  r->addWidget(EMail, 5, 1);
  r->addWidget(Web, 6, 0);
  r->addWidget(CCC, 6, 1);
  r->addWidget(Observaciones, 7, 0, 1, 2);
  // Column 2 holds nothing and takes the spare width, which keeps the fields together at the left
  // when the window grows. The other panels do the same with their first free column.
  r->setColumnStretch(2, 1);

  r = panel(PanelFactura, "PanelFactura", "Datos por defecto en facturas");
  // List 44 is the one for customers; PrepararPaginaTercero switches to 45 for a supplier each
  // time the page is prepared.
  Clave = CampoLista(this, PanelFactura, "Clave", "CLAVE", 919, 44, QStringLiteral("COD(40/Clave),NOM(300/Descripción)"),
                     ecEntero, 2, "Clave de operación (modelo 340)", 230);
  const QString columnasIva =
      QStringLiteral("COD(1/.),NOM(350/Descripción),IVAACT(75/% I.V.A.),RECACT(75/% Recargo)");
  TipoIVA1 = CampoLista(this, PanelFactura, "TipoIVA1", "TIVA1", FicheroTiposImpuesto, ListaTiposIVA, columnasIva,
                        ecEntero, 3, "Tipo de I.V.A. 1", 190);
  TipoIVA2 = CampoLista(this, PanelFactura, "TipoIVA2", "TIVA2", FicheroTiposImpuesto, ListaTiposIVA, columnasIva,
                        ecEntero, 3, "Tipo de I.V.A. 2", 190);
  TipoIVA3 = CampoLista(this, PanelFactura, "TipoIVA3", "TIVA3", FicheroTiposImpuesto, ListaTiposIVA, columnasIva,
                        ecEntero, 3, "Tipo de I.V.A. 3", 190);
  Retencion = CampoLista(this, PanelFactura, "Retencion", "TRET", FicheroTiposImpuesto, ListaTiposRetencion,
                         QStringLiteral("COD(1/.),NOM(350/Descripción),IVAACT(75/% Retención)"), ecEntero, 3,
                         "Tipo de Retención", 190);
  // Leaving this field after choosing option 10 fills in other fields; see
  // TipoFacturaSalidaconCambio.
  TipoFactura = new TEntrada(this, PanelFactura,
                             {.Name = QStringLiteral("TipoFactura"), .Barra = 1, .TipoEntrada = TeOpciones,
                              .Field = QStringLiteral("TIPFAC"), .Tipo = Entero, .TabladeOpciones = 29,
                              .Titulo = QStringLiteral("Tipo de factura"), .TituloEsp = 190, .ComboWidth = 220});
  Subclave = new TEntrada(this, PanelFactura,
                          {.Name = QStringLiteral("Subclave"), .Barra = 1, .Ceros = true,
                           .Field = QStringLiteral("SUBCLA"), .Tipo = Entero, .LongitudEdit = 2,
                           .Titulo = QStringLiteral("Subclave de Retención"), .TituloEsp = 190, .EdicionWidth = 40});
  // One field serves both kinds of third party, so the filter admits groups 6 and 7 together and
  // only the title tells expense from income.
  CuentaAsociada = CampoSubcuentaPagina(this, PanelFactura, "CuentaAsociada", "CTAASO", "Subcuenta de gasto",
                                        TCadenaFiltro{TCondicion("GRU=6 OR GRU=7"_sql)});
  Recargo = CampoMarca(this, PanelFactura, "Recargo", "REC", "Recargo Equivalencia");
  Generico = CampoMarca(this, PanelFactura, "Generico", "GEN", "Proveedor genérico");
  REAGP = CampoMarca(this, PanelFactura, "REAGP", "REAGP", "REAGP (Agricultura)");
  Tercero = CampoMarca(this, PanelFactura, "Tercero", "CHETER", "Tercero");
  No347 = CampoMarca(this, PanelFactura, "No347", "NO347", "No incluir en 347");
  CriterioCaja = CampoMarca(this, PanelFactura, "CriterioCaja", "CUEAMO", "Aplicar criterio de caja");
  r->addWidget(Clave, 0, 0);
  r->addWidget(TipoFactura, 0, 1);
  r->addWidget(TipoIVA1, 1, 0);
  r->addWidget(Retencion, 1, 1);
  r->addWidget(TipoIVA2, 2, 0);
  // The expense or income subaccount follows the subkey, and takes its
  // place when the subkey is hidden.
  auto* filaSubclave = new QHBoxLayout;
  filaSubclave->addWidget(Subclave);
  filaSubclave->addWidget(CuentaAsociada);
  filaSubclave->addStretch();
  r->addLayout(filaSubclave, 2, 1);
  r->addWidget(TipoIVA3, 3, 0);
  r->addWidget(Recargo, 4, 0);
  r->addWidget(Generico, 4, 1);
  r->addWidget(REAGP, 5, 0);
  r->addWidget(Tercero, 5, 1);
  r->addWidget(No347, 6, 0);
  r->addWidget(CriterioCaja, 6, 1);
  r->setColumnStretch(2, 1);

  // The titles given here are those of a supplier; PrepararPaginaTercero rewrites them for a
  // customer.
  r = panel(PanelCobro, "PanelCobro", "Datos de pago");
  CobroDirecto = CampoMarca(this, PanelCobro, "CobroDirecto", "CPDIR", "Pago directo de la factura");
  CuentaCobro = CampoSubcuentaPagina(this, PanelCobro, "CuentaCobro", "CPDEF", "Subcuenta de pago por defecto",
                                     TCadenaFiltro{TCondicion("TIP=4"_sql)});
  FormaPago = CampoTexto(this, PanelCobro, "FormaPago", "FORPAG", 40, "Forma de pago", 190, 280);
  r->addWidget(CobroDirecto, 0, 0);
  r->addWidget(CuentaCobro, 0, 1);
  r->addWidget(FormaPago, 1, 0);
  r->setColumnStretch(2, 1);

  // This panel and the address panel below are shown or hidden together by PanelesInmueble, so the
  // user sees them only for a supplier whose withholding concerns real estate.
  r = panel(PanelInmueble, "PanelInmueble", "Datos del inmueble");
  Situacion = new TEntrada(
      this, PanelInmueble,
      {.Name = QStringLiteral("Situacion"), .Barra = 1, .TipoEntrada = TeOpciones, .Field = QStringLiteral("SIT"),
       .Tipo = Entero, .Titulo = QStringLiteral("Situación"), .TituloEsp = 110, .ComboWidth = 420,
       .Items = {QStringLiteral("Inmueble de cualquier punto de España, excepto País Vasco y Navarra"),
                 QStringLiteral("Inmueble situado en el País Vasco o Navarra"),
                 QStringLiteral("Inmueble en las situaciones anteriores pero sin referencia catastral")}});
  ReferenciaCatastral =
      CampoTexto(this, PanelInmueble, "ReferenciaCatastral", "REFCAT", 20, "Referencia catastral", 150, 180, true);
  r->addWidget(Situacion, 0, 0);
  r->addWidget(ReferenciaCatastral, 0, 1);
  r->setColumnStretch(2, 1);

  r = panel(PanelDireccionInmueble, "PanelDireccionInmueble", "Dirección del inmueble");
  TipoVia = CampoLista(this, PanelDireccionInmueble, "TipoVia", "TIPVIA", 920, 2,
                       QStringLiteral("COD(50/Código),NOM(300/Descripción)"), ecTexto, 5, "Tipo de vía", 110);
  DireccionVia = CampoTexto(this, PanelDireccionInmueble, "DireccionVia", "DIRVIA", 40, "Vía", 60, 280, true);
  NumeroVia = CampoTexto(this, PanelDireccionInmueble, "NumeroVia", "NUMVIA", 4, "Número", 110, 50);
  TipoNumero = CampoTexto(this, PanelDireccionInmueble, "TipoNumero", "TIPNUM", 3, "Tipo de número", 110, 50, true);
  CalificadorNumero =
      CampoTexto(this, PanelDireccionInmueble, "CalificadorNumero", "CALNUM", 3, "Calificador", 110, 50, true);
  Bloque = CampoTexto(this, PanelDireccionInmueble, "Bloque", "BLO", 3, "Bloque", 60, 40, true);
  Portal = CampoTexto(this, PanelDireccionInmueble, "Portal", "PORTAL", 3, "Portal", 60, 40, true);
  Escalera = CampoTexto(this, PanelDireccionInmueble, "Escalera", "ESCVIA", 3, "Escalera", 60, 40, true);
  Piso = CampoTexto(this, PanelDireccionInmueble, "Piso", "PISVIA", 3, "Piso", 60, 40, true);
  Puerta = CampoTexto(this, PanelDireccionInmueble, "Puerta", "PUEVIA", 3, "Puerta", 60, 40, true);
  Complemento = CampoTexto(this, PanelDireccionInmueble, "Complemento", "COMPLE", 40, "Complemento", 110, 280);
  PoblacionInmueble = CampoTexto(this, PanelDireccionInmueble, "PoblacionInmueble", "POBINM", 30, "Población", 110, 220);
  Municipio = CampoTexto(this, PanelDireccionInmueble, "Municipio", "MUNI", 30, "Municipio", 80, 220);
  CodigoMunicipio = new TEntradaConsulta(this, PanelDireccionInmueble,
                                         {.Name = QStringLiteral("CodigoMunicipio"), .Barra = 1,
                                          .Field = QStringLiteral("CODMUN"), .FicheroSalida = 911,
                                          .CampoEntrada1 = QStringLiteral("COD"), .CampoSalida1 = QStringLiteral("NOM"),
                                          .CamposGrid = QStringLiteral("COD(60/Código),NOM(300/Municipio)"),
                                          .Tipo = ecEntero, .Ceros = true, .LongitudEdit = 5,
                                          .Titulo = QStringLiteral("Código de municipio"), .TituloEsp = 150,
                                          .WidthEntrada = 60, .WidthSalida = 160});
  ProvinciaInmueble = CampoLista(this, PanelDireccionInmueble, "ProvinciaInmueble", "PROINM", 919, 1,
                                 QStringLiteral("COD(40/Código),NOM(300/Provincia)"), ecEntero, 2, "Provincia", 110);
  PostalInmueble = new TEntrada(this, PanelDireccionInmueble,
                                {.Name = QStringLiteral("PostalInmueble"), .Barra = 1, .Ceros = true,
                                 .Field = QStringLiteral("POSINM"), .Tipo = Entero, .LongitudEdit = 5,
                                 .Titulo = QStringLiteral("C. Postal"), .TituloEsp = 80, .EdicionWidth = 60});
  r->addWidget(TipoVia, 0, 0);
  r->addWidget(DireccionVia, 0, 1, 1, 3);
  r->addWidget(NumeroVia, 1, 0);
  r->addWidget(TipoNumero, 1, 1);
  r->addWidget(CalificadorNumero, 1, 2);
  // These five narrow fields share a row layout across four grid columns; placed in separate cells
  // they would have to follow the widths of the fields above.
  auto* filaPortal = new QHBoxLayout;
  for (TEntrada* e : {Bloque, Portal, Escalera, Piso, Puerta}) filaPortal->addWidget(e);
  filaPortal->addStretch();
  r->addLayout(filaPortal, 2, 0, 1, 4);
  r->addWidget(Complemento, 3, 0, 1, 2);
  r->addWidget(PoblacionInmueble, 4, 0);
  r->addWidget(Municipio, 4, 1);
  r->addWidget(CodigoMunicipio, 4, 2);
  r->addWidget(ProvinciaInmueble, 5, 0);
  r->addWidget(PostalInmueble, 5, 1);
  r->setColumnStretch(4, 1);

  // The handlers are attached once all the panels exist, since one field's handler touches fields
  // in others: the withholding, for example, shows the two real-estate panels.
  Tipo->OnSalidaconCambio = [this](QObject*) { TipoSalidaconCambio(); };
  Retencion->OnSalidaconCambio = [this](QObject*) { PanelesInmueble(); };
  TipoFactura->OnSalidaconCambio = [this](QObject*) { TipoFacturaSalidaconCambio(); };
  NIF->OnSalidaconCambio = [this](QObject*) { NIFSalidaconCambio(); };
  Postal->OnSalidaconCambio = [this](QObject*) { PostalSalidaconCambio(); };
  Poblacion->OnSalidaconCambio = [this](QObject*) { GrabarPoblacionPostal(CamposNIF()); };
  ExpandirAntesDeLeer(CuentaAsociada);
  ExpandirAntesDeLeer(CuentaCobro);
}

void TF152::PrepararPaginaTercero(int TipoSubcuenta) {
  // Anything other than 1 is treated as a supplier, so callers must have excluded the other kinds
  // first, as both of them do. Each property is set in both cases, so switching from one kind to
  // the other leaves nothing behind.
  const bool proveedor = TipoSubcuenta != 1;
  const QString titulo = proveedor ? QStringLiteral("Datos proveedor") : QStringLiteral("Datos cliente");
  PanelTercero->setTitulo(titulo);
  Cuaderno->setTabText(kClienteProveedor, titulo);
  Subclave->setVisible(proveedor);
  CuentaAsociada->setTitulo(proveedor ? QStringLiteral("Subcuenta de gasto") : QStringLiteral("Subcuenta de ingreso"));
  // For a supplier the subkey sits at the left of this field, so the name shown beside the code
  // gets 116 pixels instead of 164.
  CuentaAsociada->setWidthSalida(proveedor ? 116 : 164);
  Generico->setTitulo(proveedor ? QStringLiteral("Proveedor genérico") : QStringLiteral("Cliente genérico"));
  REAGP->setVisible(proveedor);
  PanelCobro->setTitulo(proveedor ? QStringLiteral("Datos de pago") : QStringLiteral("Datos de cobro"));
  CobroDirecto->setTitulo(proveedor ? QStringLiteral("Pago directo de la factura")
                                    : QStringLiteral("Cobro directo de la factura"));
  CuentaCobro->setTitulo(proveedor ? QStringLiteral("Subcuenta de pago por defecto")
                                   : QStringLiteral("Subcuenta de cobro por defecto"));
  Clave->EntradaSegundaValor = proveedor ? QStringLiteral("45") : QStringLiteral("44");
  // The meaning of this check depends on the company: where the cash criterion applies, a mark
  // means an exception to it; elsewhere it means applying it. A customer sees the check only in
  // the first case.
  const bool caja = ParametrosActual().CriterioCaja;
  CriterioCaja->setTitulo(caja ? QStringLiteral("No aplicar criterio de caja") : QStringLiteral("Aplicar criterio de caja"));
  CriterioCaja->setVisible(proveedor || caja);
  // Comes last because it depends on the kind and on the withholding already loaded in the fields.
  PanelesInmueble();
}

void TF152::PanelesInmueble() {
  bool inmueble = false;
  // Only a supplier can have these panels. An empty or non-numeric withholding converts to 0, and
  // if the query fails the warning is shown and the panels stay hidden.
  if (Tipo->Ve() == 2) {
    try {
      inmueble = RetencionDeInmueble(Retencion->Text().trimmed().toInt());
    } catch (const ErrorPrograma& e) {
      MensajeAviso(e.Mensaje());
    }
  }
  PanelInmueble->setVisible(inmueble);
  PanelDireccionInmueble->setVisible(inmueble);
}

void TF152::TipoSalidaconCambio() {
  const int tipo = Tipo->Ve();
  // Reacts as soon as the kind changes, before anything is saved: a subaccount that is neither
  // customer nor supplier loses the third-party page at once.
  if (tipo != 1 && tipo != 2) {
    MostrarPagina(kClienteProveedor, false);
    return;
  }
  MostrarPagina(kClienteProveedor, true);
  // The page is prepared before it is brought to the front, and the focus is given last, when the
  // tax id field is already on the visible page.
  PrepararPaginaTercero(tipo);
  Cuaderno->setCurrentIndex(kClienteProveedor);
  NIF->Foco();
}

void TF152::TipoFacturaSalidaconCambio() {
  // Option 10 brings its usual companions: withholding 4 and the REAGP check, whose marked value
  // is an asterisk. The panels are then updated explicitly to match the withholding just set.
  if (TipoFactura->Ve() != 10) return;
  Retencion->setValor(4);
  REAGP->setValor(QStringLiteral("*"));
  PanelesInmueble();
}

void TF152::NIFSalidaconCambio() {
  if (NIF->Text().trimmed().isEmpty()) return;
  try {
    // The subaccount's own code is passed along with file 415 so the check for a repeated tax id
    // knows which record is being edited. If the repetition is not accepted, nothing is filled in.
    if (!AceptarNIFRepetido(CamposNIF(), 415, TextoCodigo(CodigoSubcuenta))) return;
    // An identifier type of 0 means it has not been set yet: it becomes 1, the description is
    // copied over as the commercial name, and the focus goes on to the address.
    if (TipoIdentificador->Ve() == 0) {
      TipoIdentificador->setValor(1);
      NombreComercial->setText(DescripcionSubcuenta->Text().trimmed());
      Domicilio->Foco();
    }
    // Only a new subaccount takes its data from the register, so that correcting the tax id of a
    // stored one does not replace what it already has.
    if (Barra1->Insertar) RellenarDesdeRegistroNIF(CamposNIF());
  } catch (const ErrorPrograma& e) {
    MensajeAviso(e.Mensaje());
  }
}

// Hands over the fields themselves, not their texts, so the routines that receive the set can fill
// them in as well as read them.
TCamposNIFPostal TF152::CamposNIF() const {
  // The fiscal name is the subaccount's description: the register does
  // not overwrite it.
  return {.NIF = NIF, .NombreComercial = NombreComercial, .Domicilio = Domicilio, .Postal = Postal,
          .Poblacion = Poblacion, .Provincia = Provincia, .Telefono = Telefono, .Pais = Pais};
}

void TF152::PostalSalidaconCambio() {
  // A known town goes on to the telephone; an unknown one is typed.
  if (RellenarPoblacionPostal(CamposNIF()).Poblacion.isEmpty())
    Poblacion->Foco();
  else
    Telefono->Foco();
}

void TF152::Barra7Funcion(int Funcion) {
  const QString codigo = TextoCodigo(CodigoSubcuenta);
  switch (Funcion) {
    case 1:
      // Saving from this page is a save of the subaccount itself, so the handlers of Barra1 run
      // and Barra1AntesdeGrabar accepts it.
      Barra1->Grabacion();
      break;
    case 5:
      // The printed record and the Excel one below are produced from file 415 by code, so they
      // need a subaccount already stored.
      if (!codigo.isEmpty() && !Barra1->Insertar) ImprimirFichaClienteProveedor(415, codigo);
      break;
    case 6:
      if (!codigo.isEmpty() && !Barra1->Insertar) ExportarExcelSubcuentas(415, codigo);
      break;
    default:
      break;
  }
}

// ---- Movements, balances and accounting norm ----

void TF152::Barra1AntesdeLeer() {
  const QString codigo = TextoCodigo(CodigoSubcuenta);
  // The year may use another code for this subaccount; the result feeds both the movements
  // prepared below and the headings that PonerEtiquetas writes after the read.
  SubcuentaaLeer = SubcuentaLecturaEjercicio(codigo, AnoEjercicio);
  try {
    // Prepared before the record is read, so the movements belong to the subaccount and year about
    // to be shown. A failure is reported, and the read still goes on.
    RellenarMovimientosSubcuenta(codigo, SubcuentaaLeer, Ejercicio);
  } catch (const ErrorPrograma& e) {
    MensajeAviso(e.Mensaje(), QString());
  }
}

void TF152::Barra3DespuesdeLeer() {
  // Choosing a movement in the grid makes Barra3 read it, and that read is what opens the source
  // screen. The arguments are the year shown and the hidden fields just loaded.
  AbrirPantallaOrigen(Ejercicio, Serie->Text().trimmed(), static_cast<int>(Documento->Ve()), Introduccion->Ve(),
                      TipoAsiento->Ve(), true);
}

void TF152::LeerSubcuentaMostrada() {
  QPointer<TF152> yo(this);
  // Page changes are suppressed during the read so that the user stays on the movements or
  // balances while moving through them. The earlier value is put back rather than assumed to be
  // false, and only if the window still exists.
  const bool antes = Barra1->NoCambiarPagina;
  Barra1->NoCambiarPagina = true;
  Barra1->SalidaCampoClave(1, Barra1);
  if (yo) Barra1->NoCambiarPagina = antes;
}

void TF152::FuncionConsulta(int Funcion) {
  const QString codigo = TextoCodigo(CodigoSubcuenta);
  try {
    switch (Funcion) {
      case 7:
      case 8: {
        if (codigo.isEmpty()) return;
        // True asks for the next code and false for the previous one. An empty answer means there
        // is no neighbour, and the current subaccount stays.
        const QString otro = CodigoVecino(415, codigo, Funcion == 8);
        if (otro.isEmpty()) return;
        CodigoSubcuenta->setText(otro);
        LeerSubcuentaMostrada();
        return;
      }
      case 1:
      case 2: {
        // The same neighbour search, here on the years in file 20.
        const QString otro = CodigoVecino(20, Ejercicio, Funcion == 2);
        if (otro.isEmpty()) return;
        Ejercicio = otro;
        if (LocalizarRegistro(20, Ejercicio)) {
          QVariant inicio;
          LeerCampo(20, QStringLiteral("INI"), inicio);
          // INI is a yyyymmdd number like the default start in PrimeraVez, so 20230101 gives 2023.
          AnoEjercicio = static_cast<int>(inicio.toLongLong() / 10000);
        }
        // Ejercicio and AnoEjercicio must both be updated by now: the new read passes through
        // Barra1AntesdeLeer, which uses them to choose the code and fill the movements. Without a
        // subaccount only the year changes.
        if (!codigo.isEmpty()) LeerSubcuentaMostrada();
        return;
      }
      default:
        return;
    }
  } catch (const ErrorPrograma& e) {
    MensajeAviso(e.Mensaje(), QString());
  }
}

void TF152::LeerNormaContable() {
  const QString fichero = FicheroNormaContable();
  if (fichero.isEmpty()) return;
  const QString codigo = TextoCodigo(CodigoSubcuenta);
  // The account is taken from the stored record, so a code that is empty or not on file leaves the
  // text as it was.
  if (codigo.isEmpty() || !LocalizarRegistro(415, codigo)) return;
  QVariant cuenta;
  LeerCampo(415, QStringLiteral("CTA"), cuenta);
  // Sections are sought by a mark made of # and the account, so account 430 looks for "#430".
  const QString clave = QStringLiteral("#") + (cuenta.isNull() ? QString() : cuenta.toString().trimmed());
  // Subaccounts of the same account share one section, so returning to the page does not read the
  // file again.
  if (clave == NormaAnterior) return;
  QStringList lineas;
  try {
    lineas = LeerLineasFichero(fichero);
  } catch (const ErrorPrograma& e) {
    MensajeAviso(e.Mensaje(), QString());
    return;
  }
  // Recorded only after the file has been read; set any earlier, a failed read would be taken as
  // done and never tried again.
  NormaAnterior = clave;
  Memoria1->setPlainText(SeccionNormaContable(lineas, clave));
  // Puts the cursor at the start so the section is shown from its first line.
  QTextCursor cursor = Memoria1->textCursor();
  cursor.movePosition(QTextCursor::Start);
  Memoria1->setTextCursor(cursor);
}
