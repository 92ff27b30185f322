#include "ledger/chart/P44.h"

#include <QBoxLayout>
#include <QEvent>
#include <QGridLayout>
#include <QPointer>
#include <QPushButton>

#include "accounting/ParametrosEmpresa.h"
#include "accounting/PlanCuentas.h"
#include "accounting/RegistrosContables.h"
#include "app/Aplicacion.h"
#include "app/DatosPrincipal.h"
#include "common/Errores.h"
#include "common/FuncionesNumeros.h"
#include "common/Mensajes.h"
#include "data/LeerCampos.h"
#include "data/LocalizarRegistros.h"
#include "accounting/ClientesProveedores.h"
#include "ledger/chart/FichaClienteProveedor.h"
#include "ledger/chart/PantallasPlan.h"
#include "accounting/NivelesPlan1990.h"
#include "accounting/PlanCuentas2008.h"
#include "recordbar/CamposConsulta.h"
#include "recordbar/ManejadoresPantalla.h"
#include "recordbar/NIFPostal.h"
#include "controls/OrdenTabulacion.h"

namespace {

// Save 1 and new 3 (no delete, no listing), the card 5 and the card in a
// spreadsheet 6.
QStringList BotonesF44() {
  QStringList l{QStringLiteral("1*"), QStringLiteral("0*"), QStringLiteral("0*"), QStringLiteral("3*")};
  while (l.size() < 20) l.append(QString());
  l << QStringLiteral("Diskette*Grabar registro") << QString() << QStringLiteral("Nuevo*Insertar nuevo registro")
    << QString() << QStringLiteral("Adobe*Ficha cliente/proveedor")
    << QStringLiteral("Excel*Ficha de cliente/proveedor en Excel");
  while (l.size() < 36) l.append(QString());
  return l;
}

// The bar without file of the pop-up: no buttons.
QStringList BotonesF44A() {
  QStringList l{QStringLiteral("0*"), QStringLiteral("0*"), QStringLiteral("0*"), QStringLiteral("0*")};
  while (l.size() < 36) l.append(QString());
  return l;
}

TEntrada* Marca(TFormulario* f, QWidget* Padre, const char* Nombre, const char* Campo, const char* Titulo,
                int Barra, bool Visible) {
  return new TEntrada(f, Padre,
                      {.Name = QLatin1String(Nombre), .Barra = Barra, .TipoEntrada = TeCheck,
                       .Field = QLatin1String(Campo), .Titulo = QString::fromUtf8(Titulo), .TituloEsp = 190,
                       .Visible = Visible});
}

// A look-up of 3 digits on the tax types of list Lista of file 428.
TEntradaConsulta* TipoImpuesto(TFormulario* f, const char* Nombre, const char* Campo, const char* Titulo, int Lista,
                               const QString& Columnas) {
  return new TEntradaConsulta(f, f,
                              {.Name = QLatin1String(Nombre), .Barra = 1, .Field = QLatin1String(Campo),
                               .FicheroSalida = FicheroTiposImpuesto, .CampoEntrada1 = QStringLiteral("TIP"),
                               .CampoEntrada2 = QStringLiteral("COD"),
                               .EntradaSegundaValor = QString::number(Lista), .CampoSalida1 = QStringLiteral("NOM"),
                               .CamposGrid = Columnas, .Tipo = ecEntero, .LongitudEdit = 3,
                               .Titulo = QString::fromUtf8(Titulo), .TituloEsp = 150, .WidthEntrada = 40,
                               .WidthSalida = 220});
}

}  // namespace

// ---- TF44A ----

TF44A::TF44A(TF44* Principal) : TFormulario(Principal), principal(Principal) {
  setObjectName(QStringLiteral("F44A"));
  setWindowTitle(QStringLiteral("Otras características"));
  auto* capa = new QVBoxLayout(this);
  Barra1 = new TBarra(this, this, {.Name = QStringLiteral("Barra1")});
  Barra1->setVisible(false);
  capa->addWidget(Barra1);
  FormaPago = new TEntrada(this, this,
                           {.Name = QStringLiteral("FormaPago"), .LongitudEdit = 40,
                            .Titulo = QStringLiteral("Forma de pago"), .TituloEsp = 190, .EdicionWidth = 280});
  RecargoEquivalencia = Marca(this, this, "RecargoEquivalencia", "", "Recargo de Equivalencia", 0, true);
  Generico = Marca(this, this, "Generico", "", "Genérico", 0, true);
  No347 = Marca(this, this, "No347", "", "No incluir en 347", 0, true);
  REAGP = Marca(this, this, "REAGP", "", "R.E.A.G.P. (Agricultura)", 0, true);
  for (QWidget* w : {static_cast<QWidget*>(FormaPago), static_cast<QWidget*>(RecargoEquivalencia),
                     static_cast<QWidget*>(Generico), static_cast<QWidget*>(No347), static_cast<QWidget*>(REAGP)}) {
    w->setMinimumSize(w->size());
    capa->addWidget(w);
  }
  Barra1->Aplicar({.Name = QStringLiteral("Barra1"), .Botones = BotonesF44A(), .CampoFoco = FormaPago,
                   .Construir = true, .NoInicializar = true});
  Barra1->OnFuncion = [this](QObject*, int Funcion) {
    if (Funcion == 27) close();
  };
  OnShow = [this](QObject*) { FormActivate(); };
  OnClose = [this](QObject*, TCloseAction& Action) {
    CopiarAlPrincipal();
    Action = caHide;
  };
  Loaded();
}

void TF44A::FormActivate() {
  copiado = false;
  activado = false;
  FormaPago->setValor(principal->FormaPago->Valor());
  RecargoEquivalencia->setValor(principal->RecargoEquivalencia->Valor());
  Generico->setValor(principal->Generico->Valor());
  No347->setValor(principal->No347->Valor());
  REAGP->setValor(principal->REAGP->Valor());
  FormaPago->Foco();
}

void TF44A::CopiarAlPrincipal() {
  if (copiado) return;
  copiado = true;
  // The field being left runs its exit first, so that what was typed in
  // it counts.
  SelectNext(true);
  for (TEntrada* e : {FormaPago, RecargoEquivalencia, Generico, No347, REAGP})
    if (e->Dentro()) e->DoExit();
  auto copiar = [this](TEntrada* Destino, TEntrada* Origen) {
    if (Destino->Valor() == Origen->Valor()) return;
    Destino->setValor(Origen->Valor());
    principal->Barra1->setHayModificacion(true);
  };
  copiar(principal->FormaPago, FormaPago);
  copiar(principal->RecargoEquivalencia, RecargoEquivalencia);
  copiar(principal->Generico, Generico);
  copiar(principal->No347, No347);
  copiar(principal->REAGP, REAGP);
}

bool TF44A::event(QEvent* Evento) {
  // Clicking outside closes the pop-up, once it has been the active window.
  if (Evento->type() == QEvent::WindowActivate) activado = true;
  if (Evento->type() == QEvent::WindowDeactivate && activado && isVisible()) {
    const bool r = TFormulario::event(Evento);
    close();
    return r;
  }
  return TFormulario::event(Evento);
}

// ---- TF44 ----

TF44::TF44(QWidget* Propietario) : TPantallaPaso(Propietario) {
  setObjectName(QStringLiteral("F44"));
  setWindowTitle(QStringLiteral("Clientes / Proveedores"));
  setTag(44);
  // The calling screen is known only while the screen is being created.
  FicheroSubcuentas = DatosPrincipal().FichaPaso == 4 ? FicheroSubcuentas1990 : FicheroSubcuentas2008;
  const TAplicacion* app = ObtenerAplicacion();

  QGridLayout* rejilla = nullptr;
  QVBoxLayout* raiz = DisposicionFichaSubcuenta(this, Barra1, rejilla);

  Subcuenta = new TEntradaConsulta(this, this,
                                   {.Name = QStringLiteral("Subcuenta"), .Barra = 1, .Field = QStringLiteral("COD"),
                                    .FicheroSalida = FicheroSubcuentas, .CampoEntrada1 = QStringLiteral("COD"),
                                    .CamposGrid = QStringLiteral("COD(92),NOM,NOMCOM,NIF"), .NoExiste = true,
                                    .CampoSubcuenta = true, .Caracteres = QStringLiteral("0123456789"),
                                    .LongitudEdit = 12, .Titulo = QStringLiteral("Subcuenta"), .TituloEsp = 110,
                                    .WidthEntrada = 100, .WidthSalida = 0});
  NombreFiscal = new TEntrada(this, this,
                              {.Name = QStringLiteral("NombreFiscal"), .Barra = 1, .Field = QStringLiteral("NOM"),
                               .LongitudEdit = 50, .Obligatorio = true, .Titulo = QStringLiteral("Nombre fiscal"),
                               .TituloEsp = 110, .EdicionWidth = 330});
  NIF = new TEntrada(this, this,
                     {.Name = QStringLiteral("NIF"), .Barra = 1, .Field = QStringLiteral("NIF"), .Tipo = ::NIF,
                      .LongitudEdit = 14, .Mayusculas = true, .Titulo = QStringLiteral("N.I.F."), .TituloEsp = 110});
  TipoIdentificador = new TEntrada(this, this,
                                   {.Name = QStringLiteral("TipoIdentificador"), .Barra = 1,
                                    .TipoEntrada = TeOpciones, .Field = QStringLiteral("TIPIDE"), .Tipo = Entero,
                                    .TabladeOpciones = 44, .Titulo = QStringLiteral("Tipo de identificador"),
                                    .TituloEsp = 150});
  // The kinds of option table 27; its own texts while the shipped table
  // has none.
  const bool conTabla = app && !app->Opciones[27][1].isEmpty();
  Tipo = new TEntrada(this, this,
                      {.Name = QStringLiteral("Tipo"), .Barra = 1, .TipoEntrada = TeOpciones,
                       .Field = QStringLiteral("TIP"), .Tipo = Entero, .TabladeOpciones = conTabla ? 27 : 0,
                       .Titulo = QStringLiteral("Tipo "), .TituloEsp = 110,
                       .Items = conTabla ? QStringList()
                                         : QStringList{QStringLiteral("Cliente"), QStringLiteral("Proveedor")}});
  Comercial = new TEntrada(this, this,
                           {.Name = QStringLiteral("Comercial"), .Barra = 1, .Field = QStringLiteral("NOMCOM"),
                            .LongitudEdit = 40, .Titulo = QStringLiteral("Nombre comercial"), .TituloEsp = 110,
                            .EdicionWidth = 280});
  Domicilio = new TEntrada(this, this,
                           {.Name = QStringLiteral("Domicilio"), .Barra = 1, .Field = QStringLiteral("DIR"),
                            .LongitudEdit = 60, .Titulo = QStringLiteral("Domicilio"), .TituloEsp = 110,
                            .EdicionWidth = 330});
  Postal = new TEntrada(this, this,
                        {.Name = QStringLiteral("Postal"), .Barra = 1, .Ceros = true, .Field = QStringLiteral("POS"),
                         .Tipo = Entero, .LongitudEdit = 5, .Titulo = QStringLiteral("C. Postal"), .TituloEsp = 110,
                         .EdicionWidth = 60});
  Poblacion = new TEntrada(this, this,
                           {.Name = QStringLiteral("Poblacion"), .Barra = 1, .Field = QStringLiteral("POB"),
                            .LongitudEdit = 30, .Mayusculas = true, .Titulo = QStringLiteral("Población"),
                            .TituloEsp = 110, .EdicionWidth = 230});
  Provincia = new TEntrada(this, this,
                           {.Name = QStringLiteral("Provincia"), .Barra = 1, .Field = QStringLiteral("PRO"),
                            .LongitudEdit = 30, .Mayusculas = true, .Titulo = QStringLiteral("Provincia"),
                            .TituloEsp = 110, .EdicionWidth = 230});
  Telefono = new TEntrada(this, this,
                          {.Name = QStringLiteral("Telefono"), .Barra = 1, .Field = QStringLiteral("TEL"),
                           .LongitudEdit = 30, .Titulo = QStringLiteral("Teléfonos"), .TituloEsp = 110,
                           .EdicionWidth = 230});
  Pais = CampoPais(this, this,
                   {.Name = QStringLiteral("Pais"), .Barra = 1, .Field = QStringLiteral("PAI"),
                    .Titulo = QStringLiteral("País"), .TituloEsp = 110, .WidthEntrada = 40, .WidthSalida = 200});
  Entrada10 = new TEntrada(this, this,
                           {.Name = QStringLiteral("Entrada10"), .Barra = 1, .Field = QStringLiteral("MAIL"),
                            .LongitudEdit = 60, .Titulo = QStringLiteral("e-mail"), .TituloEsp = 110,
                            .EdicionWidth = 330});
  Entrada8 = new TEntrada(this, this,
                          {.Name = QStringLiteral("Entrada8"), .Barra = 1, .Field = QStringLiteral("TEXOBS"),
                           .LongitudEdit = 250, .Titulo = QStringLiteral("Observaciones"), .TituloEsp = 110,
                           .EdicionWidth = 520});
  CuentaAsociada = new TEntradaConsulta(this, this,
                                        {.Name = QStringLiteral("CuentaAsociada"), .Barra = 1,
                                         .Field = QStringLiteral("CTAASO"), .FicheroSalida = FicheroSubcuentas,
                                         .CampoEntrada1 = QStringLiteral("COD"), .CampoSalida1 = QStringLiteral("NOM"),
                                         .CamposGrid = QStringLiteral("COD(100/Subcuenta),NOM(300/Descripción)"),
                                         .EntradaEspecial = ecSubcuenta, .MensajeError = QStringLiteral("Subcuenta"),
                                         .CampoSubcuenta = true, .LongitudEdit = 12,
                                         .Titulo = QStringLiteral("Subcuenta Gasto o Ingreso por defecto"),
                                         .TituloEsp = 230, .WidthEntrada = 100, .WidthSalida = 220});
  ClasificacionFactura = new TEntrada(this, this,
                                      {.Name = QStringLiteral("ClasificacionFactura"), .Barra = 1,
                                       .TipoEntrada = TeOpciones, .Field = QStringLiteral("TIPFAC"), .Tipo = Entero,
                                       .TabladeOpciones = 29, .Titulo = QStringLiteral("Tipo de factura (modelo 303)"),
                                       .TituloEsp = 230, .ComboWidth = 220});
  Clave340 = new TEntrada(this, this,
                          {.Name = QStringLiteral("Clave340"), .Barra = 1, .TipoEntrada = TeOpciones,
                           .Field = QStringLiteral("CLA340"), .Tipo = Entero, .TabladeOpciones = 43,
                           .Titulo = QStringLiteral("Clave de operación (modelo 340)"), .TituloEsp = 230,
                           .ComboWidth = 220});
  const QString columnasIva =
      QStringLiteral("COD(50/Código),NOM(350/Descripción),IVAACT(75/% I.V.A.),RECACT(75/% Recargo)");
  TipoIVA1 = TipoImpuesto(this, "TipoIVA1", "TIVA1", "Tipo de I.V.A. 1", ListaTiposIVA, columnasIva);
  TipoIVA2 = TipoImpuesto(this, "TipoIVA2", "TIVA2", "Tipo de I.V.A. 2", ListaTiposIVA, columnasIva);
  TipoIVA3 = TipoImpuesto(this, "TipoIVA3", "TIVA3", "Tipo de I.V.A. 3", ListaTiposIVA, columnasIva);
  Subclave = new TEntrada(this, this,
                          {.Name = QStringLiteral("Subclave"), .Barra = 1, .Ceros = true,
                           .Field = QStringLiteral("SUBCLA"), .Tipo = Entero, .LongitudEdit = 2,
                           .Titulo = QStringLiteral("Subclave"), .TituloEsp = 80, .EdicionWidth = 40});
  EntradaConsulta1 = TipoImpuesto(this, "EntradaConsulta1", "TRET", "Tipo de Retención", ListaTiposRetencion,
                                  QStringLiteral("COD(1/.),NOM(350/Descripción),IVAACT(75/% Retención)"));
  TipoRetencion = new TEntrada(this, this,
                               {.Name = QStringLiteral("TipoRetencion"), .Barra = 1, .TipoEntrada = TeOpciones,
                                .Field = QStringLiteral("TIPRET"), .Tipo = Entero, .TabladeOpciones = 8,
                                .Titulo = QStringLiteral("Tipo de Retención"), .Visible = false});
  Entrada13 = new TEntrada(this, this,
                           {.Name = QStringLiteral("Entrada13"), .Barra = 1, .Field = QStringLiteral("RET"),
                            .Tipo = Numero, .LongitudEdit = 5, .Titulo = QStringLiteral("% Retención"),
                            .Visible = false});
  Generico = Marca(this, this, "Generico", "GEN", "Genérico", 1, false);
  RecargoEquivalencia = Marca(this, this, "RecargoEquivalencia", "REC", "Recargo de Equivalencia", 1, false);
  No347 = Marca(this, this, "No347", "NO347", "No incluir en 347", 1, false);
  REAGP = Marca(this, this, "REAGP", "REAGP", "R.E.A.G.P. (Agricultura)", 1, false);
  FormaPago = new TEntrada(this, this,
                           {.Name = QStringLiteral("FormaPago"), .Barra = 1, .Field = QStringLiteral("FORPAG"),
                            .LongitudEdit = 40, .Titulo = QStringLiteral("Forma de pago"), .Visible = false});
  auto oculto = [this](const char* Nombre, const char* Campo) {
    return new TEntrada(this, this,
                        {.Name = QLatin1String(Nombre), .Barra = Campo ? 1 : 0,
                         .Field = Campo ? QLatin1String(Campo) : QString(), .Tipo = Campo ? Entero : Texto,
                         .LongitudEdit = Campo ? 11 : 60, .Titulo = QLatin1String(Nombre), .Visible = false});
  };
  Grupo = oculto("Grupo", "GRU");
  Subgrupo = oculto("Subgrupo", "SUB");
  Cuenta = oculto("Cuenta", "CTA");
  CuentaAuxiliar = oculto("CuentaAuxiliar", "CTAAUX");
  NombreGrupo = oculto("NombreGrupo", nullptr);
  NombreSubgrupo = oculto("NombreSubgrupo", nullptr);
  NombreCuenta = oculto("NombreCuenta", nullptr);
  NombreCuentaAuxiliar = oculto("NombreCuentaAuxiliar", nullptr);
  Boton340 = new QPushButton(QStringLiteral("Otros datos"), this);
  Boton340->setObjectName(QStringLiteral("Boton340"));
  Boton340->setFocusPolicy(Qt::NoFocus);

  // In the order of the description.
  int fila = 0;
  rejilla->addWidget(Subcuenta, fila, 0);
  rejilla->addWidget(Tipo, fila++, 1);
  rejilla->addWidget(NombreFiscal, fila, 0);
  rejilla->addWidget(NIF, fila++, 1);
  rejilla->addWidget(TipoIdentificador, fila++, 1);
  rejilla->addWidget(Comercial, fila++, 0);
  rejilla->addWidget(Domicilio, fila++, 0);
  rejilla->addWidget(Postal, fila, 0);
  rejilla->addWidget(Poblacion, fila++, 1);
  rejilla->addWidget(Provincia, fila, 0);
  rejilla->addWidget(Telefono, fila++, 1);
  rejilla->addWidget(Pais, fila, 0);
  rejilla->addWidget(Entrada10, fila++, 1);
  rejilla->addWidget(Entrada8, fila++, 0, 1, 2);
  rejilla->addWidget(CuentaAsociada, fila++, 0, 1, 2);
  rejilla->addWidget(ClasificacionFactura, fila, 0);
  rejilla->addWidget(Clave340, fila++, 1);
  rejilla->addWidget(TipoIVA1, fila, 0);
  rejilla->addWidget(EntradaConsulta1, fila++, 1);
  rejilla->addWidget(TipoIVA2, fila, 0);
  rejilla->addWidget(Subclave, fila++, 1);
  rejilla->addWidget(TipoIVA3, fila, 0);
  rejilla->addWidget(Boton340, fila++, 1, Qt::AlignLeft);
  rejilla->setColumnStretch(2, 1);
  Tabla1 = new TTabla(this, this, {.Name = QStringLiteral("Tabla1"), .Lineas = 8});
  Tabla1->setColumns({{QStringLiteral("COD"), QStringLiteral("Subcuenta"), 92, Qt::AlignLeft},
                      {QStringLiteral("TIP"), QStringLiteral("Tipo"), 60, Qt::AlignLeft},
                      {QStringLiteral("NOM"), QStringLiteral("Nombre Fiscal"), 260, Qt::AlignLeft},
                      {QStringLiteral("NOMCOM"), QStringLiteral("Nombre Comercial"), 260, Qt::AlignLeft},
                      {QStringLiteral("NIF"), QStringLiteral("N.I.F."), 100, Qt::AlignLeft}});
  raiz->addWidget(Tabla1, 1);

  Barra1->Aplicar({.Name = QStringLiteral("Barra1"),
                   .Fichero = FicheroSubcuentas,
                   .Botones = BotonesF44(),
                   .Grid = Tabla1,
                   .CampoClavePrimera = Subcuenta,
                   // The type stands beside the code: the next field once the
                   // code is read.
                   .CampoFoco = Tipo,
                   .Construir = true});
  Barra1->OnAntesdeLeer = [this](QObject*, bool&) { Barra1AntesdeLeer(); };
  Barra1->OnDespuesdeLeer = [this](QObject*) { Barra1DespuesdeLeer(); };
  Barra1->OnOtrosProcesos = [this](QObject*) { Barra1OtrosProcesos(); };
  Barra1->OnDespuesdeGrabar = [this](QObject*) { Barra1DespuesdeGrabar(); };
  Barra1->OnDespuesdeBorrar = [this](QObject*) { AplicarFiltro(); };
  Barra1->OnFuncion = [this](QObject*, int Funcion) { Barra1Funcion(Funcion); };
  NIF->OnSalidaconCambio = [this](QObject*) { NIFSalidaconCambio(); };
  ConectarNIFPostal(CamposNIF());
  CuentaAsociada->OnAntesdeLeer = [this](QObject*) { CuentaAsociadaAntesdeLeer(); };
  connect(Boton340, &QPushButton::clicked, this, [this] { Boton340Click(); });

  for (TComponente* c : Components())
    if (auto* w = qobject_cast<QWidget*>(c->Objeto());
        w && (qobject_cast<TEntrada*>(w) || qobject_cast<TEntradaConsulta*>(w) || qobject_cast<TBarra*>(w)))
      w->setMinimumSize(w->size());
  resize(900, app && app->Tamano1024 ? 627 : 467);
  // Tab follows the layout, not the order the controls were made in.
  OrdenarTabulacion(this);
  OnShow = MostrarVentana;
  OnClose = ConfirmarCierreVentana;
  Loaded();
}

void TF44::AplicarFiltro() { Barra1->AnadirFiltroTabla("TIP=1 OR TIP=2"); }

void TF44::PrimeraVez() {
  VienedeSubcuentas = false;
  Barra1->CambiarCamposSubcuenta(FicheroSubcuentas);
  AplicarFiltro();
  bool clave340 = false;
  try {
    clave340 = LocalizarRegistro(12, 13) && LeerTextoCampo(12, "SOPRE1") == QLatin1String("*");
  } catch (const ErrorPrograma&) {
  }
  Clave340->setVisible(clave340);
  FormActivate();
  // Opened with no subaccount handed over: the typing starts at the code.
  QWidget* foco = window()->focusWidget();
  if (!(foco && isAncestorOf(foco)) && Subcuenta->isVisible()) Subcuenta->Foco();
}

void TF44::FormActivate() {
  if (!LeerCuentaPaso(Subcuenta, Barra1, VienedeSubcuentas)) return;
  AplicarFiltro();
  if (!NIF->Text().trimmed().isEmpty()) {
    TipoIdentificador->setValor(1);
    Comercial->Foco();
  } else {
    NIF->Foco();
  }
}

void TF44::Barra1AntesdeLeer() {
  const QString texto = Subcuenta->Text().trimmed();
  if (texto.isEmpty()) return;
  try {
    const QString nuevo = ProponerCodigoSubcuenta(texto, ParametrosActual().DigitosPlan, FicheroSubcuentas);
    if (nuevo != texto) Subcuenta->setText(nuevo);
  } catch (const ErrorPrograma& e) {
    MensajeAviso(e.Mensaje());
  }
}

void TF44::Barra1DespuesdeLeer() {
  QPointer<TF44> yo(this);
  const QString codigo = Subcuenta->Text().trimmed();
  if (codigo.isEmpty()) return;
  const TParametrosActual& p = ParametrosActual();
  auto rechazar = [&](const QString& Mensaje) {
    MensajeAviso(Mensaje);
    if (!yo) return;
    Barra1->Inicializar(false, false);
    if (!yo) return;
    Subcuenta->Foco();
  };
  if (p.DigitosPlan == 0) {
    rechazar(QStringLiteral("No se ha indicado el número de dígitos del plan de cuentas"));
    return;
  }
  const TNivelesCodigo n = NivelesCodigo(codigo, p.DigitosAuxiliar);
  Grupo->setValor(n.Grupo);
  Subgrupo->setValor(n.Subgrupo);
  Cuenta->setValor(n.Cuenta);
  CuentaAuxiliar->setValor(n.Auxiliar);
  TNivelesNombres1990 nombres;
  try {
    nombres = NombresNiveles1990(n.Grupo, n.Subgrupo, n.Cuenta, n.Auxiliar);
  } catch (const ErrorPrograma& e) {
    rechazar(e.Mensaje());
    return;
  }
  if (nombres.Falta != 0) {
    rechazar(MensajeNivelNoCreado(nombres.Falta));
    return;
  }
  NombreGrupo->setText(nombres.Grupo);
  NombreSubgrupo->setText(nombres.Subgrupo);
  NombreCuenta->setText(nombres.Cuenta);
  NombreCuentaAuxiliar->setText(nombres.Auxiliar);
}

void TF44::Barra1OtrosProcesos() {
  GrabarRegistroNIF(CamposNIF());
  const TNivelesNombres1990 nombres{NombreGrupo->Text().trimmed(), NombreSubgrupo->Text().trimmed(),
                                    NombreCuenta->Text().trimmed(), NombreCuentaAuxiliar->Text().trimmed(), 0};
  CrearNiveles1990(Grupo->Ve(), Subgrupo->Ve(), Cuenta->Ve(),
                   ParametrosActual().DigitosAuxiliar != 0 ? static_cast<qint64>(CuentaAuxiliar->Ve()) : 0, nombres);
}

void TF44::Barra1DespuesdeGrabar() {
  if (VienedeSubcuentas) {
    Close();
    return;
  }
  AplicarFiltro();
}

void TF44::Barra1Funcion(int Funcion) {
  if (Funcion != 5 && Funcion != 6) return;
  const QString codigo = Subcuenta->Text().trimmed();
  if (codigo.isEmpty() || Barra1->Insertar) return;
  if (Funcion == 5)
    ImprimirFichaClienteProveedor(FicheroSubcuentas, codigo);
  else
    ExportarExcelSubcuentas(FicheroSubcuentas, codigo);
}

void TF44::NIFSalidaconCambio() {
  QPointer<TF44> yo(this);
  if (NIF->Text().trimmed().isEmpty()) return;
  TipoIdentificador->setValor(1);
  try {
    if (!AceptarNIFRepetido(CamposNIF(), FicheroSubcuentas, Subcuenta->Text())) {
      // Refused: the tax id goes, and its kind with it.
      if (yo) TipoIdentificador->setValor(0);
      return;
    }
    if (Barra1->Insertar) RellenarDesdeRegistroNIF(CamposNIF());
  } catch (const ErrorPrograma& e) {
    MensajeAviso(e.Mensaje());
  }
}

TCamposNIFPostal TF44::CamposNIF() const {
  return {.NIF = NIF, .NombreFiscal = NombreFiscal, .NombreComercial = Comercial, .Domicilio = Domicilio,
          .Postal = Postal, .Poblacion = Poblacion, .Provincia = Provincia, .Telefono = Telefono, .Pais = Pais};
}

void TF44::CuentaAsociadaAntesdeLeer() {
  const QString texto = CuentaAsociada->Text().trimmed();
  const int digitos = ParametrosActual().DigitosPlan;
  if (!texto.isEmpty() && digitos > 0 && texto.size() != digitos)
    CuentaAsociada->setText(ExpandirCuenta(texto, digitos));
}

void TF44::Boton340Click() {
  TF44A ventana(this);
  ventana.exec();
}
