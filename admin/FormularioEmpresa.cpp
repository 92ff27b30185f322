/*
 * Edits the records of the common company file and ties each company to its counterpart in the
 * family's other programs. The constructor builds the fields and link panels and hooks the record
 * bar; Preparar then opens the in-memory company lists, starts the bar and places the panels.
 * Field exits note changed controls in CamposModificados, and the bar's OnOtrosProcesos uses that
 * list to pass data to the linked programs. Enlaces, one entry per program, is the state shared by
 * reading, choosing a database and saving. A link's database must be open before its company file
 * is read or written.
 */
#include "admin/FormularioEmpresa.h"

#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QTabBar>
#include <QTabWidget>
#include <QToolButton>

#include "accounting/EmpresasEnlazadas.h"
#include "accounting/ParametrosEmpresa.h"
#include "app/Aplicacion.h"
#include "common/Errores.h"
#include "common/Mensajes.h"
#include "controls/Entrada.h"
#include "controls/Iban.h"
#include "controls/Pestana.h"
#include "controls/Tabla.h"
#include "data/Condiciones.h"
#include "data/LeerCampos.h"
#include "data/LocalizarRegistros.h"
#include "data/SiguienteCodigo.h"
#include "data/TablasMemoria.h"
#include "data/TransaccionAsiento.h"
#include "platform/db/ClientDataSet.h"
#include "platform/db/ConjuntoDatos.h"
#include "platform/win/Rutas.h"
#include "recordbar/Barra.h"
#include "recordbar/BotonesBarra.h"
#include "recordbar/EntradaConsulta.h"
#include "recordbar/ManejadoresPantalla.h"
#include "recordbar/NIFPostal.h"

namespace {

// The common company file that the record bar reads and writes; the linked programs have company
// files of their own.
constexpr int kFicheroEmpresas = 45009;
// Ceiling for CamposModificados. Names are stored once, and the window marks some forty controls,
// so the list stays far below it.
constexpr int kMaximoModificados = 200;
// Joins the parts of a compound key: company 12 and activity 1 give "12ÿ1" in TraspasarEstimacion.
const QChar kSep(0x00FF);

// Columns of the in-memory company lists. ElegirBaseDatos fills COD, NOM and NIF by name and the
// Codigo fields show them in CamposGrid, so the three places must change together.
const QString kDefinicionLista = QStringLiteral("I_COD*,S50_NOM,S14_NIF");

// The places of the links shown, in order: (top, left).
constexpr int kLugares[5][2] = {{301, 9}, {301, 282}, {301, 555}, {364, 9}, {364, 282}};

QStringList BotonesEmpresa() {
  return DescripcionBotones({QStringLiteral("1*"), QStringLiteral("2*"), QStringLiteral("0*"), QStringLiteral("3*")},
                            {QStringLiteral("Diskette*Grabar Registro"), QStringLiteral("Borrado*Borrar Registro"),
                             QStringLiteral("Nuevo*Nuevo Registro")});
}

// A column carried over, from its control.
TColumnaEnlazada Columna(const char* Nombre, const QObject* Control, const QString& Valor) {
  // The object name is also what MarcarCampoModificado stores, so a column can be matched with the
  // list of changed controls.
  return {QLatin1String(Nombre), Control->objectName(), Valor};
}

QString MensajeDe(const std::exception& e) {
  // The program's own errors and the database errors carry their text as a QString, taken as it
  // is; other exceptions offer just what(), read in the local 8-bit encoding.
  if (const auto* p = dynamic_cast<const ErrorPrograma*>(&e)) return p->Mensaje();
  if (const auto* d = dynamic_cast<const EDatabaseError*>(&e)) return d->Mensaje;
  return QString::fromLocal8Bit(e.what());
}

}  // namespace

TVentanaEmpresa::TVentanaEmpresa(QWidget* Parent) : TFormulario(Parent) {
  setObjectName(QStringLiteral("VentanaEmpresa"));
  setWindowTitle(QStringLiteral("Empresas"));
  resize(830, 592);
  // Created bare and before the fields, which name their bar by number (.Barra = 1). Its file,
  // grid, key field and notebook are given by Aplicar further down, once those controls exist.
  Barra1 = new TBarra(this, this, {.Name = QStringLiteral("Barra1")});

  // Capitals are the default here, so the mail and web fields pass false at the end to keep the
  // case typed.
  const auto texto = [this](QWidget* padre, const char* nombre, int izquierda, int arriba, const char* campo,
                            int longitud, const QString& titulo, int espacio, int ancho, bool mayusculas = true) {
    return new TEntrada(this, padre,
                        {.Name = QLatin1String(nombre), .Left = izquierda, .Top = arriba, .Barra = 1,
                         .Field = QLatin1String(campo), .LongitudEdit = longitud, .Mayusculas = mayusculas,
                         .Titulo = titulo, .TituloEsp = espacio, .EdicionWidth = ancho});
  };
  const auto fecha = [this](QWidget* padre, const char* nombre, int izquierda, int arriba, const char* campo,
                            const QString& titulo, int espacio) {
    return new TEntrada(this, padre,
                        {.Name = QLatin1String(nombre), .Left = izquierda, .Top = arriba, .Barra = 1,
                         .Field = QLatin1String(campo), .Tipo = Fecha, .Titulo = titulo, .TituloEsp = espacio,
                         .EdicionWidth = 80});
  };

  // ---- Header ----
  PanelPrincipal = new QWidget(this);
  PanelPrincipal->setObjectName(QStringLiteral("PanelPrincipal"));
  // Below the bar, up to the tabs.
  PanelPrincipal->setGeometry(0, 39, 830, 59);
  NIFEmpresa = new TEntrada(this, PanelPrincipal,
                            {.Name = QStringLiteral("NIFEmpresa"), .Left = 9, .Top = 6, .Barra = 1,
                             .Field = QStringLiteral("NIF"), .Tipo = TEntradaTipo::NIF, .LongitudEdit = 10,
                             .Mayusculas = true, .Titulo = QStringLiteral("N.I.F."), .TituloEsp = 60,
                             .EdicionWidth = 100});
  Nombre = texto(PanelPrincipal, "Nombre", 200, 6, "NOM", 60, QStringLiteral("Nombre o Razón Social"), 130, 380);
  Nombre->setObligatorio(true);
  NombreComercial =
      texto(PanelPrincipal, "NombreComercial", 9, 32, "NOMCOM", 40, QStringLiteral("Nombre Comercial"), 100, 300);
  FechaAlta = fecha(PanelPrincipal, "FechaAlta", 440, 32, "FECALT", QStringLiteral("Fecha de alta"), 80);
  FechaBaja = fecha(PanelPrincipal, "FechaBaja", 630, 32, "FECBAJ", QStringLiteral("Fecha de baja"), 80);

  // ---- Pages: their own tabs hidden, a strip of tab images instead ----
  auto* tiras = new QWidget(this);
  tiras->setObjectName(QStringLiteral("PanelPestanas"));
  tiras->setGeometry(9, 100, 821, 22);
  CrearPestanas(tiras, {QStringLiteral("Relación"), QStringLiteral("Datos Generales")}, 140,
                [this](int n) { ClickenPestana(n); }, PestanasON, PestanasOFF);
  Cuaderno = new QTabWidget(this);
  Cuaderno->setObjectName(QStringLiteral("Cuaderno"));
  Cuaderno->tabBar()->hide();
  Cuaderno->setGeometry(0, 124, 830, 468);
  PaginaRelacion = new QWidget;
  PaginaRelacion->setObjectName(QStringLiteral("PaginaRelacion"));
  PaginaDatos = new QWidget;
  PaginaDatos->setObjectName(QStringLiteral("PaginaDatos"));
  // The order of the pages is fixed: 0 is the list and 1 the data, the same in the tab strip, in
  // ClickenPestana and in Barra1Cuaderno.
  Cuaderno->addTab(PaginaRelacion, QStringLiteral("Relación"));
  Cuaderno->addTab(PaginaDatos, QStringLiteral("Datos Generales"));

  Tabla1 = new TTabla(this, PaginaRelacion,
                      {.Name = QStringLiteral("Tabla1"), .Left = 9, .Top = 9, .Width = 810, .Lineas = 16});
  Tabla1->setColumns({{QStringLiteral("NIF"), QStringLiteral("N.I.F."), 100, Qt::AlignLeft},
                      {QStringLiteral("NOM"), QStringLiteral("Nombre o Razón Social"), 400, Qt::AlignLeft},
                      {QStringLiteral("NOMCOM"), QStringLiteral("Nombre Comercial"), 280, Qt::AlignLeft}});

  // ---- Data page ----
  QWidget* d = PaginaDatos;
  auto grupo = [d](const QString& titulo, int izquierda, int arriba, int ancho, int alto) {
    auto* g = new QGroupBox(titulo, d);
    g->setGeometry(izquierda, arriba, ancho, alto);
    return g;
  };
  QGroupBox* gDireccion = grupo(QStringLiteral("Dirección"), 9, 0, 540, 130);
  // File 920 is searched by two columns, TIP and COD. TIP is fixed at 1 by EntradaSegundaValor, so
  // the user types just the two-character code.
  TipoVIA = new TEntradaConsulta(this, gDireccion,
                                 {.Name = QStringLiteral("TipoVIA"),
                                  .Left = 8,
                                  .Top = 18,
                                  .Barra = 1,
                                  .Field = QStringLiteral("TIPVIA"),
                                  .FicheroSalida = 920,
                                  .CampoEntrada1 = QStringLiteral("TIP"),
                                  .CampoEntrada2 = QStringLiteral("COD"),
                                  .EntradaSegundaValor = QStringLiteral("1"),
                                  .CampoSalida1 = QStringLiteral("NOM"),
                                  .CamposGrid = QStringLiteral("COD(40/Código),NOM(200/Descripción)"),
                                  .Mayusculas = true,
                                  .LongitudEdit = 2,
                                  .Titulo = QStringLiteral("Tipo de vía"),
                                  .TituloEsp = 80,
                                  .WidthEntrada = 30,
                                  .WidthSalida = 120});
  DomicilioVia = texto(gDireccion, "DomicilioVia", 8, 44, "DOMVIA", 30, QStringLiteral("Domicilio"), 80, 230);
  NumeroVia = texto(gDireccion, "NumeroVia", 330, 44, "NUMVIA", 4, QStringLiteral("Número"), 50, 40);
  EscaleraVia = texto(gDireccion, "EscaleraVia", 8, 70, "ESCVIA", 2, QStringLiteral("Escalera"), 80, 30);
  PisoVia = texto(gDireccion, "PisoVia", 130, 70, "PISVIA", 2, QStringLiteral("Piso"), 40, 30);
  PuertaVia = texto(gDireccion, "PuertaVia", 220, 70, "PUEVIA", 2, QStringLiteral("Puerta"), 50, 30);
  // Hidden: the whole address in one line, composed by SalidadeDireccion from the separate parts.
  // It is stored in DIR with the record and is the address TraspasarDespachos passes on.
  Direccion = new TEntrada(this, gDireccion,
                           {.Name = QStringLiteral("Direccion"), .Barra = 1, .Field = QStringLiteral("DIR"),
                            .LongitudEdit = 60, .Titulo = QStringLiteral("Dirección"), .Visible = false});
  Postal = new TEntrada(this, gDireccion,
                        {.Name = QStringLiteral("Postal"), .Left = 8, .Top = 96, .Barra = 1, .Ceros = true,
                         .Field = QStringLiteral("POS"), .Tipo = Entero, .LongitudEdit = 5,
                         .Titulo = QStringLiteral("C. Postal"), .TituloEsp = 80, .EdicionWidth = 60});
  Poblacion = texto(gDireccion, "Poblacion", 160, 96, "POB", 30, QStringLiteral("Población"), 60, 160);
  Provincia = texto(gDireccion, "Provincia", 390, 96, "PRO", 30, QStringLiteral("Provincia"), 55, 80);

  QGroupBox* gOtros = grupo(QStringLiteral("Otros datos"), 555, 0, 265, 182);
  Telefono = texto(gOtros, "Telefono", 8, 18, "TEL", 40, QStringLiteral("Teléfonos"), 70, 175);
  Fax = texto(gOtros, "Fax", 8, 44, "FAX", 14, QStringLiteral("Fax"), 70, 110);
  EMail = texto(gOtros, "EMail", 8, 70, "MAIL", 60, QStringLiteral("E-Mail"), 70, 175, false);
  PaginaWeb = texto(gOtros, "PaginaWeb", 8, 96, "WEB", 60, QStringLiteral("Página Web"), 70, 175, false);
  CodigoAdministracion = new TEntradaConsulta(this, gOtros,
                                              {.Name = QStringLiteral("CodigoAdministracion"),
                                               .Left = 8,
                                               .Top = 122,
                                               .Barra = 1,
                                               .Field = QStringLiteral("CODADM"),
                                               .FicheroSalida = 914,
                                               .CampoEntrada1 = QStringLiteral("COD"),
                                               .CampoSalida1 = QStringLiteral("NOM"),
                                               .CamposGrid = QStringLiteral("COD(50/Código),NOM(250/Administración)"),
                                               .NoExiste = true,
                                               .Tipo = ecEntero,
                                               .Ceros = true,
                                               .LongitudEdit = 5,
                                               .Titulo = QStringLiteral("Administración"),
                                               .TituloEsp = 70,
                                               .WidthEntrada = 50,
                                               .WidthSalida = 115});
  Letras = texto(gOtros, "Letras", 8, 148, "LET", 4, QStringLiteral("Letras"), 70, 40);
  Entrada4 = fecha(gOtros, "Entrada4", 130, 148, "FECCON", QStringLiteral("Constitución"), 60);
  // The field keeps a number, not the item's text, and TipoEmpresaEstimacion translates that
  // number for the estimates program. Reordering the items would change the meaning of companies
  // already stored.
  TipoEmpresa = new TEntrada(
      this, d,
      {.Name = QStringLiteral("TipoEmpresa"), .Left = 9, .Top = 136, .Barra = 1, .TipoEntrada = TeOpciones,
       .Field = QStringLiteral("TIPEMP"), .Tipo = Entero, .Titulo = QStringLiteral("Tipo de empresa"),
       .TituloEsp = 100, .ComboWidth = 200,
       .Items = {QStringLiteral("Sociedad Limitada"), QStringLiteral("Sociedad Anónima"),
                 QStringLiteral("Sociedad Cooperativa"), QStringLiteral("Comunidad de Bienes"),
                 QStringLiteral("Persona Física"), QStringLiteral("Sociedad Civil"),
                 QStringLiteral("Comunidad de Propietarios"), QStringLiteral("Persona Jurídica"),
                 QStringLiteral("U.T.E."), QStringLiteral("Sin personalidad Jurídica"),
                 QStringLiteral("Administración Pública")}});
  CCC = new TIban(this, d,
                  {.Name = QStringLiteral("CCC"), .Left = 9, .Top = 162, .Barra = 1, .Field = QStringLiteral("CCC"),
                   .Titulo = QStringLiteral("Datos bancarios"), .TituloEsp = 100});

  QGroupBox* gContacto = grupo(QStringLiteral("Persona de contacto"), 9, 188, 400, 50);
  NombrePersonaContacto =
      texto(gContacto, "NombrePersonaContacto", 8, 18, "CONNOM", 40, QStringLiteral("Nombre"), 45, 130);
  TelefonoPersonaContacto =
      texto(gContacto, "TelefonoPersonaContacto", 190, 18, "CONTEL", 40, QStringLiteral("Tfno."), 30, 60);
  MailPersonaContacto =
      texto(gContacto, "MailPersonaContacto", 290, 18, "CONMAI", 60, QStringLiteral("Mail"), 30, 70, false);
  QGroupBox* gRepresentante = grupo(QStringLiteral("Representante"), 415, 188, 405, 50);
  NIFRepresentante = new TEntrada(this, gRepresentante,
                                  {.Name = QStringLiteral("NIFRepresentante"), .Left = 8, .Top = 18, .Barra = 1,
                                   .Field = QStringLiteral("REPNIF"), .Tipo = TEntradaTipo::NIF,
                                   .LongitudEdit = 14, .Mayusculas = true, .Titulo = QStringLiteral("N.I.F."),
                                   .TituloEsp = 40, .EdicionWidth = 100});
  NombreRepresentante =
      texto(gRepresentante, "NombreRepresentante", 160, 18, "REPNOM", 40, QStringLiteral("Nombre"), 50, 180);
  QGroupBox* gActividad = grupo(QStringLiteral("Actividad principal"), 9, 240, 811, 58);
  TipoActividad = new TEntrada(this, gActividad,
                               {.Name = QStringLiteral("TipoActividad"), .Left = 8, .Top = 18, .Barra = 1,
                                .TipoEntrada = TeOpciones, .Field = QStringLiteral("TIPACT"), .Tipo = Entero,
                                .Titulo = QStringLiteral("Tipo"), .TituloEsp = 35, .ComboWidth = 110,
                                .Items = {QStringLiteral("Empresarial"), QStringLiteral("Profesional"),
                                          QStringLiteral("Artista"), QStringLiteral("Agrícola")}});
  EpigrafeActividad = new TEntradaConsulta(this, gActividad,
                                           {.Name = QStringLiteral("EpigrafeActividad"),
                                            .Left = 160,
                                            .Top = 18,
                                            .Barra = 1,
                                            .Field = QStringLiteral("EPIACT"),
                                            .FicheroSalida = 918,
                                            .CampoEntrada1 = QStringLiteral("TIPACT"),
                                            .CampoEntrada2 = QStringLiteral("EPI"),
                                            .CamposGrid = QStringLiteral("EPI(60/Epígrafe),NOM(300/Descripción)"),
                                            .NoExiste = true,
                                            .Mayusculas = true,
                                            .LongitudEdit = 6,
                                            .Titulo = QStringLiteral("Epígrafe"),
                                            .TituloEsp = 50,
                                            .WidthEntrada = 60,
                                            .NoVisualizarBoton = false});
  // The first part of the key is read from the activity type on screen instead of being a
  // constant, so the same epigraph code can stand for a different activity under another type.
  EpigrafeActividad->EntradaSegundaCampo = TipoActividad;
  // No description is shown beside the code; the activity's text has its own field,
  // NombreActividad, which the exit from CNAEActividad can fill.
  EpigrafeActividad->setWidthSalida(0);
  // File 918 holds several classifications told apart by TIPACT: 4 for this field, 5 for CNAE93,
  // and the activity type for the epigraphs. CNAEActividadSalidaconCambio searches with the same
  // 4, so the two must agree.
  CNAEActividad = new TEntradaConsulta(this, gActividad,
                                       {.Name = QStringLiteral("CNAEActividad"),
                                        .Left = 300,
                                        .Top = 18,
                                        .Barra = 1,
                                        .Field = QStringLiteral("CNAE"),
                                        .FicheroSalida = 918,
                                        .CampoEntrada1 = QStringLiteral("TIPACT"),
                                        .CampoEntrada2 = QStringLiteral("EPI"),
                                        .EntradaSegundaValor = QStringLiteral("4"),
                                        .CamposGrid = QStringLiteral("EPI(60/C.N.A.E.),NOM(300/Descripción)"),
                                        .NoExiste = true,
                                        .LongitudEdit = 4,
                                        .Titulo = QStringLiteral("C.N.A.E."),
                                        .TituloEsp = 50,
                                        .WidthEntrada = 50});
  CNAEActividad->setWidthSalida(0);
  CNAE93 = new TEntradaConsulta(this, gActividad,
                                {.Name = QStringLiteral("CNAE93"),
                                 .Left = 430,
                                 .Top = 18,
                                 .Barra = 1,
                                 .Field = QStringLiteral("CNAE93"),
                                 .FicheroSalida = 918,
                                 .CampoEntrada1 = QStringLiteral("TIPACT"),
                                 .CampoEntrada2 = QStringLiteral("EPI"),
                                 .EntradaSegundaValor = QStringLiteral("5"),
                                 .CamposGrid = QStringLiteral("EPI(60/C.N.A.E. 93),NOM(300/Descripción)"),
                                 .NoExiste = true,
                                 .LongitudEdit = 4,
                                 .Titulo = QStringLiteral("C.N.A.E. 93"),
                                 .TituloEsp = 65,
                                 .WidthEntrada = 50});
  CNAE93->setWidthSalida(0);
  NombreActividad = texto(gActividad, "NombreActividad", 570, 18, "NOMACT", 60, QStringLiteral("Descripción"), 65,
                          165);

  // ---- The links to the family's programs ----
  struct TDefinicion {
    // Ending of the object names and of the fields in the common file: "NOM" gives PanelNOM,
    // BDNOM, CodigoNOM and MasNOM, and the fields BDNOM and CODNOM.
    const char* sufijo;
    // Also the name of the program's folder; ColocarPaneles shows the panel only if that folder
    // exists.
    const char* programa;
    // The program's number: the PRG value of its rows in file 921 and its index in
    // ExisteAplicacion.
    int numero;
    const char* titulo;
    // The program's own company file. 0 means the link stores a database and no company code, as
    // for accounting.
    int fichero;
    // The columns of that file holding the name and the tax number. They differ by program: NOM
    // and CIF in payroll, FIS and NIF in REC.
    const char* nombre;
    const char* nif;
    // The files CerrarEnlace closes before the link changes database. EST has two, the ones
    // TraspasarEstimacion writes.
    QList<int> cerrar;
  };
  // The order counts: the loop that hooks the field exits skips index 1 as the accounting link,
  // and ColocarPaneles hands out the places on the page in this order.
  const TDefinicion definiciones[5] = {
      {"NOM", "DUVUVU", 1, "Nóminas y Seguridad Social", 1009, "NOM", "CIF", {1009}},
      {"CON", "DUVURO", 8, "Contabilidad General", 0, "", "", {}},
      {"EST", "VZKEST", 41, "Estimaciones", 41006, "NOMCOM", "NIF", {41002, 41006}},
      {"REC", "VZKREC", 5, "Gestión de Despachos", 5001, "FIS", "NIF", {5001}},
      {"IMP", "VZKIMP", 13, "Impresos de Hacienda", 13001, "COMPLE", "NIF", {13001}}};
  for (int i = 0; i < 5; ++i) {
    const TDefinicion& f = definiciones[i];
    TEnlaceEmpresa& e = Enlaces[i];
    e.Sufijo = QLatin1String(f.sufijo);
    e.Programa = QLatin1String(f.programa);
    e.NumeroPrograma = f.numero;
    e.FicheroEmpresas = f.fichero;
    e.ColumnaNombre = QLatin1String(f.nombre);
    e.ColumnaNIF = QLatin1String(f.nif);
    e.FicherosCerrar = f.cerrar;
    e.Panel = new QGroupBox(QString::fromUtf8(f.titulo), d);
    e.Panel->setObjectName(QStringLiteral("Panel") + e.Sufijo);
    // This gives just the size. The place comes from ColocarPaneles, and the panel stays hidden
    // until the program's folder has been found.
    e.Panel->setGeometry(0, 0, 265, 58);
    e.Panel->hide();
    e.BD = new TEntradaConsulta(this, e.Panel,
                                {.Name = QStringLiteral("BD") + e.Sufijo,
                                 .Left = 8,
                                 .Top = 22,
                                 .Barra = 1,
                                 .Field = QStringLiteral("BD") + e.Sufijo,
                                 .FicheroSalida = 921,
                                 .CampoEntrada1 = QStringLiteral("PRG"),
                                 .CampoEntrada2 = QStringLiteral("DAT"),
                                 .EntradaSegundaValor = QString::number(f.numero),
                                 .CamposGrid = QStringLiteral("DAT(60/B.Datos),EMP(250/Denominación)"),
                                 .NoExiste = true,
                                 .Mayusculas = true,
                                 .LongitudEdit = 6,
                                 .Titulo = QString(),
                                 .TituloEsp = 0,
                                 .WidthEntrada = 60,
                                 .NoVisualizarBoton = false});
    e.BD->setWidthSalida(0);
    // Limits the list of databases to this program's rows, PRG = 1 for payroll, since file 921
    // holds those of all the programs.
    e.BD->SQLGrid = TCadenaFiltro{Igual(QStringLiteral("PRG"), f.numero)};
    // Accounting stops here, with neither a Codigo nor a Mas; the other methods test Codigo before
    // they use either of them.
    if (f.fichero == 0) continue;
    // No FicheroSalida is given, because the list is in memory and its slot is known only when
    // AbrirListas has opened it. The field starts at the same left edge as BD; ColocarPaneles
    // either hides BD or moves this one aside.
    e.Codigo = new TEntradaConsulta(this, e.Panel,
                                    {.Name = QStringLiteral("Codigo") + e.Sufijo,
                                     .Left = 8,
                                     .Top = 22,
                                     .Barra = 1,
                                     .Field = QStringLiteral("COD") + e.Sufijo,
                                     .CampoEntrada1 = QStringLiteral("COD"),
                                     .CampoSalida1 = QStringLiteral("NOM"),
                                     .CamposGrid = QStringLiteral("COD(50/Código),NOM(250/Empresa),NIF(90/N.I.F.)"),
                                     .NoExiste = true,
                                     .Tipo = ecEntero,
                                     .LongitudEdit = 5,
                                     .Titulo = QString(),
                                     .TituloEsp = 0,
                                     .WidthEntrada = 50,
                                     .WidthSalida = 172});
    e.Mas = new QToolButton(e.Panel);
    e.Mas->setObjectName(QStringLiteral("Mas") + e.Sufijo);
    e.Mas->setText(QStringLiteral("+"));
    // A click on the button leaves the focus where it was, so pressing it does not by itself take
    // the user out of the field being edited.
    e.Mas->setFocusPolicy(Qt::NoFocus);
    e.Mas->setGeometry(235, 22, 22, 22);
    e.Mas->hide();
    // The index is captured by value: e is a local reference of this loop, gone when the click
    // comes, while Enlaces[i] lives as long as the window.
    QObject::connect(e.Mas, &QToolButton::clicked, this, [this, i] { ProponerCodigo(Enlaces[i]); });
  }

  Barra1->Aplicar({.Name = QStringLiteral("Barra1"),
                   .Fichero = kFicheroEmpresas,
                   .Botones = BotonesEmpresa(),
                   .Grid = Tabla1,
                   .CampoClavePrimera = NIFEmpresa,
                   .CampoFoco = Nombre,
                   .Cuaderno = Cuaderno,
                   .PanelPrincipal = PanelPrincipal,
                   .Construir = true});
  Barra1->OnDespuesdeLeer = [this](QObject*) { Barra1DespuesdeLeer(); };
  Barra1->OnAntesdeGrabar = [this](QObject*, bool&) { Barra1AntesdeGrabar(); };
  Barra1->OnOtrosProcesos = [this](QObject*) { Barra1OtrosProcesos(); };
  // Saving, deleting and starting a new record end alike: back to the list page, with the links
  // reset.
  Barra1->OnDespuesdeGrabar = [this](QObject*) { Barra1DespuesdeMover(); };
  Barra1->OnDespuesdeBorrar = [this](QObject*) { Barra1DespuesdeMover(); };
  Barra1->OnNuevo = [this](QObject*) { Barra1DespuesdeMover(); };
  Barra1->OnCuaderno = [this](QObject*, int Pagina) { Barra1Cuaderno(Pagina); };

  // Field exits: each handler ends marking the control left as changed.
  const auto marcar = [this](auto* Control, std::function<void()> Manejador) {
    // This assignment replaces an earlier handler, so each control should go through marcar once,
    // with all its work in one function.
    Control->OnSalidaconCambio = [this, Manejador](QObject* Sender) {
      if (Manejador) Manejador();
      MarcarCampoModificado(Sender);
    };
  };
  // The postcode fills the town and province, both then changed too; a
  // town typed is kept for the postcode; a natural person's name is
  // "Apellidos, Nombre".
  const TCamposNIFPostal nif{.NIF = NIFEmpresa, .NombreFiscal = Nombre, .Postal = Postal, .Poblacion = Poblacion,
                             .Provincia = Provincia, .Mayusculas = true};
  // nif is captured by value because it is a local of the constructor and the handler runs long
  // after it. Town and province are marked by hand since the user never left those fields;
  // otherwise their new values would be absent from the list of changes passed to the linked
  // programs.
  marcar(Postal, [this, nif] {
    RellenarPoblacionPostal(nif);
    MarcarCampoModificado(Poblacion);
    MarcarCampoModificado(Provincia);
  });
  marcar(Poblacion, [nif] { GrabarPoblacionPostal(nif); });
  marcar(Nombre, [nif] {
    ComprobarNombrePersonaFisica(nif, QStringLiteral("En las personas físicas el formato es <Apellidos, Nombre>"));
  });
  marcar(TipoVIA, [this] { SalidadeDireccion(); });
  for (TEntrada* c : {DomicilioVia, NumeroVia, EscaleraVia, PisoVia, PuertaVia})
    marcar(c, [this] { SalidadeDireccion(); });
  marcar(TipoActividad, [this] { TipoActividadSalidaconCambio(); });
  marcar(CNAEActividad, [this] { CNAEActividadSalidaconCambio(); });
  for (TEntrada* c : {NombreComercial, FechaAlta, FechaBaja, Telefono, Fax, EMail, PaginaWeb, Letras, Entrada4,
                      TipoEmpresa, NombrePersonaContacto, TelefonoPersonaContacto, MailPersonaContacto,
                      NIFRepresentante, NombreRepresentante, NombreActividad, Provincia})
    marcar(c, nullptr);
  for (TEntradaConsulta* c : {CodigoAdministracion, EpigrafeActividad, CNAE93}) marcar(c, nullptr);
  marcar(CCC, nullptr);
  for (int i = 0; i < 5; ++i) {
    // The accounting link has no Codigo to hook, and its database field needs no handler: it opens
    // no list and is saved with the record.
    if (i == 1) continue;
    // Leaving the database field reopens the link at once and refills the company list, so the
    // code checked by the next handler belongs to the database on screen.
    marcar(Enlaces[i].BD, [this, i] { ElegirBaseDatos(Enlaces[i]); });
    marcar(Enlaces[i].Codigo, [this, i] { ComprobarCodigo(Enlaces[i]); });
  }
  // OnExit, unlike the handlers above, does not depend on the date having changed: leaving the
  // last header field leads on to the data page.
  FechaBaja->OnExit = [this](QObject*) { FechaBajaExit(); };

  OnClose = [](QObject* Sender, TCloseAction& Action) {
    ConfirmarCierreVentana(Sender, Action);
    // The window is a local variable of Execute, so it must not be freed on closing; hiding it is
    // enough to end exec. The confirmation runs first because it may change Action.
    if (Action == caFree) Action = caHide;
  };
  Loaded();
}

// Covers the ways out that skip the call in Execute, such as an exception. After that call it
// finds every Fichero null and does nothing.
TVentanaEmpresa::~TVentanaEmpresa() { CerrarListas(); }

// ---- Company lists ----

void TVentanaEmpresa::AbrirListas() {
  TAplicacion* a = ObtenerAplicacion();
  for (TEnlaceEmpresa& e : Enlaces) {
    // Skips the accounting link and any list already open, so a second call neither leaks a list
    // nor replaces one in use.
    if (!e.Codigo || e.Fichero) continue;
    e.Fichero = CrearTablaMemoria(QStringLiteral("InformesFP") + e.Sufijo, kDefinicionLista);
    int slot = 0;
    // A true result means the list could not be opened. It is then deleted here, as no slot holds
    // it, and the link goes on without one; ElegirBaseDatos tests Fichero before filling it.
    if (!a || a->AbrirFicheroClientDataSet(e.Fichero, slot)) {
      delete e.Fichero;
      e.Fichero = nullptr;
      continue;
    }
    // The slot is kept for CerrarListas, which must give back the same number. The lookup needs
    // both the data set and the slot before it is refreshed.
    e.NumFichero = slot;
    e.Codigo->FicheroDataSet = e.Fichero;
    e.Codigo->FicheroSalida = slot;
    e.Codigo->RefrescarFicherosTemporales();
  }
}

void TVentanaEmpresa::CerrarListas() {
  TAplicacion* a = ObtenerAplicacion();
  for (TEnlaceEmpresa& e : Enlaces) {
    if (!e.Fichero) continue;
    // The lookup lets go of the data set before it is closed, so it is not left pointing at a list
    // that is gone.
    if (e.Codigo) e.Codigo->FicheroDataSet = nullptr;
    // A list opened through the application is closed through it, with its slot; without an
    // application it is deleted directly.
    if (a)
      a->CerrarFicheroClientDataSet(e.Fichero, e.NumFichero);
    else
      delete e.Fichero;
    // Null marks the list as closed, which makes a repeated call harmless and lets AbrirListas
    // open it again.
    e.Fichero = nullptr;
    e.NumFichero = 0;
  }
}

// ---- Links ----

void TVentanaEmpresa::ColocarPaneles() {
  TAplicacion* a = ObtenerAplicacion();
  for (TEnlaceEmpresa& e : Enlaces) {
    // Counted afresh at each call; otherwise a second call would add to the old totals and a
    // program with one database would seem to have two.
    e.NumeroBD = 0;
    e.PrimeraBD.clear();
  }
  try {
    for (const TFilaDatos& f : LeerFilasFichero(921, QStringLiteral("PRG,DAT"), 0, TCadenaFiltro())) {
      const int programa = f.value(QStringLiteral("PRG")).toInt();
      for (TEnlaceEmpresa& e : Enlaces)
        if (e.NumeroPrograma == programa) {
          ++e.NumeroBD;
          // Each row overwrites the last, so this is the program's database only when the count
          // ends at 1, the case tested wherever it is used. Rows 1/A, 1/B and 5/C give payroll a
          // count of 2 and REC a count of 1 with C.
          e.PrimeraBD = f.value(QStringLiteral("DAT")).toString().trimmed();
        }
    }
  } catch (const std::exception& e) {
    // After a failed read the panels are placed all the same; a count left at 0 shows the database
    // field, so the user can still type one.
    MensajeAviso(MensajeDe(e), QString());
  }
  // Advances for shown panels only, so absent programs leave no gaps: with just payroll and REC
  // present, they take the first two places, left 9 and left 282.
  int lugar = 0;
  for (TEnlaceEmpresa& e : Enlaces) {
    const bool existe =
        a && QFileInfo(RutaPlataforma(a->DiscoPrograma + a->RutaRaiz + QStringLiteral("\\") + e.Programa)).isDir();
    e.Panel->setVisible(existe);
    if (!existe) continue;
    // The table holds top before left, while move takes x before y, hence the swapped indexes.
    e.Panel->move(kLugares[lugar][1], kLugares[lugar][0]);
    ++lugar;
    if (!e.Codigo) {
      // With exactly one database there is nothing to choose and the field is hidden; with none or
      // several it is shown.
      e.BD->setVisible(e.NumeroBD != 1);
      continue;
    }
    // One database: its field is hidden but filled, the code takes its place at the left edge, and
    // the link is opened without waiting for the user.
    if (e.NumeroBD == 1) {
      e.BD->setVisible(false);
      e.BD->setText(e.PrimeraBD);
      e.Codigo->move(8, e.Codigo->y());
      ElegirBaseDatos(e);
    } else {
      e.BD->setVisible(true);
      // Both fields are shown. The code moves from 8 to 97 to make room for the database, and its
      // description shrinks from 172 to 81 to stay inside the panel.
      e.Codigo->move(97, e.Codigo->y());
      e.Codigo->setWidthSalida(81);
    }
  }
  // Comes last because ElegirBaseDatos may have shown the + button and narrowed the description;
  // with no record read yet, both go back to their resting state.
  InicializarEnlaces();
}

void TVentanaEmpresa::InicializarEnlaces() {
  for (TEnlaceEmpresa& e : Enlaces) {
    if (!e.Codigo) continue;
    // The one database of a program stays in its hidden field.
    if (e.NumeroBD == 1 && e.Panel->isVisibleTo(PaginaDatos) && e.BD->Text().trimmed().isEmpty())
      e.BD->setText(e.PrimeraBD);
    e.Mas->hide();
    e.Codigo->setWidthSalida(e.NumeroBD == 1 ? 172 : 81);
  }
}

bool TVentanaEmpresa::EnlaceAbierto(const TEnlaceEmpresa& Enlace) const {
  const TAplicacion* a = ObtenerAplicacion();
  // The flag, indexed by program number, tells whether the program's database is open.
  // CerrarEnlace clears it, and ElegirBaseDatos asks BuscarAplicacion to open the database anew.
  return a && a->ExisteAplicacion[Enlace.NumeroPrograma];
}

void TVentanaEmpresa::CerrarEnlace(TEnlaceEmpresa& Enlace) {
  TAplicacion* a = ObtenerAplicacion();
  if (!a || !a->ExisteAplicacion[Enlace.NumeroPrograma]) return;
  for (int f : Enlace.FicherosCerrar) {
    try {
      // Each file is closed in its own try, so one that fails keeps neither the remaining files
      // from being closed nor the flag below from being cleared.
      a->CerrarFichero(f);
    } catch (const std::exception&) {
    }
  }
  a->ExisteAplicacion[Enlace.NumeroPrograma] = false;
}

void TVentanaEmpresa::ElegirBaseDatos(TEnlaceEmpresa& Enlace) {
  TAplicacion* a = ObtenerAplicacion();
  if (!a || !Enlace.Codigo) return;
  // The previous database is closed first, so that its company file is not read as if it were the
  // new one's.
  CerrarEnlace(Enlace);
  bool hallada = false;
  try {
    hallada = a->BuscarAplicacion(a->TipoBD, Enlace.Programa, a->DiscoPrograma, Enlace.BD->Text().trimmed());
  } catch (const std::exception& e) {
    MensajeAviso(MensajeDe(e), QString());
    hallada = false;
  }
  // Without the database the list is not refilled and the + button is not offered; the message, if
  // there was an error, has already been shown.
  if (!hallada) return;
  if (Enlace.Fichero) {
    try {
      // Emptied first, so companies of the former database do not mix with these. Each program's
      // own columns are copied under common names, payroll's CIF into NIF for example, which lets
      // the four links share one grid layout.
      Enlace.Fichero->EmptyDataSet();
      for (const TFilaDatos& f : LeerFilasFichero(Enlace.FicheroEmpresas, QStringLiteral("COD"), 0, TCadenaFiltro())) {
        Enlace.Fichero->Append();
        Enlace.Fichero->FieldByName(QStringLiteral("COD"))->setValue(f.value(QStringLiteral("COD")).toInt());
        Enlace.Fichero->FieldByName(QStringLiteral("NOM"))
            ->setValue(f.value(Enlace.ColumnaNombre).toString().trimmed());
        Enlace.Fichero->FieldByName(QStringLiteral("NIF"))->setValue(f.value(Enlace.ColumnaNIF).toString().trimmed());
        Enlace.Fichero->Post();
      }
    } catch (const std::exception& e) {
      // A failure midway keeps the rows already copied, and the method goes on to set the button
      // and the widths.
      MensajeAviso(MensajeDe(e), QString());
    }
  }
  // A code of 0 means the company has no counterpart in that program yet.
  const bool sinCodigo = Enlace.Codigo->Ve() == 0;
  Enlace.Mas->setVisible(sinCodigo);
  // The + button needs 25 units, taken from the description: 172 becomes 147 when the program has
  // one database, and 81 becomes 56 when the database field is shown too.
  if (sinCodigo)
    Enlace.Codigo->setWidthSalida(Enlace.NumeroBD == 1 ? 147 : 56);
  else
    Enlace.Codigo->setWidthSalida(Enlace.NumeroBD == 1 ? 172 : 81);
  // Looks the code up again, so that the description shown comes from the list just filled.
  if (!sinCodigo) Enlace.Codigo->LeerFichero();
}

void TVentanaEmpresa::ComprobarCodigo(TEnlaceEmpresa& Enlace) {
  // A code means something only inside an open database, so without one both the code and its
  // description are cleared.
  if (Enlace.BD->Text().trimmed().isEmpty() || !EnlaceAbierto(Enlace)) {
    Enlace.Codigo->setVe(0);
    Enlace.Codigo->AsignarCampoSalida(QString());
  } else if (Enlace.Codigo->Ve() != 0) {
    bool existe = false;
    QString nif;
    try {
      // A code that is not found is accepted: it stands for a company to be created on saving,
      // like the one ProponerCodigo offers.
      existe = LocalizarRegistro(Enlace.FicheroEmpresas, Enlace.Codigo->Ve());
      if (existe) nif = LeerTextoCampo(Enlace.FicheroEmpresas, Enlace.ColumnaNIF.toLatin1().constData()).trimmed();
    } catch (const std::exception& e) {
      MensajeAviso(MensajeDe(e), QString());
    }
    // The tax number is what proves that both records are the same company. If code 7 belongs
    // there to another N.I.F., it is refused, set back to 0 and the focus returns to the field.
    if (existe && nif != NIFEmpresa->Text().trimmed()) {
      MensajeAviso(QStringLiteral("No se puede asignar el código de empresa porque no pertenece al mismo N.I.F."),
                   QString());
      Enlace.Codigo->setVe(0);
      Enlace.Codigo->AsignarCampoSalida(QString());
      Enlace.Codigo->Foco();
    }
  }
  // Evaluated after the checks, because they may just have set the code to 0; the + button is then
  // offered if the link is open.
  const bool sinCodigo = Enlace.Codigo->Ve() == 0 && EnlaceAbierto(Enlace);
  Enlace.Mas->setVisible(sinCodigo);
}

void TVentanaEmpresa::ProponerCodigo(TEnlaceEmpresa& Enlace) {
  if (!EnlaceAbierto(Enlace)) return;
  QVariant siguiente;
  try {
    SiguienteCodigo(Enlace.FicheroEmpresas, QString(), siguiente);
  } catch (const std::exception& e) {
    MensajeAviso(MensajeDe(e), QString());
    return;
  }
  const int codigo = siguiente.toInt();
  // toInt gives 0 for an empty or non-numeric value, so an unusable proposal leaves the fields as
  // they were.
  if (codigo <= 0) return;
  Enlace.Codigo->setVe(codigo);
  // Nothing is created yet; the text only announces it. The linked record is written when the
  // company is saved, by the methods that run from Barra1OtrosProcesos.
  Enlace.Codigo->AsignarCampoSalida(QStringLiteral("Crear Nueva Empresa"));
  Enlace.Mas->hide();
  Enlace.Codigo->setWidthSalida(Enlace.NumeroBD == 1 ? 172 : 81);
  // The code was set by the program and not typed, so the control is marked here instead of by its
  // exit handler.
  MarcarCampoModificado(Enlace.Codigo);
}

// ---- Changed fields ----

void TVentanaEmpresa::MarcarCampoModificado(QObject* Control) {
  if (!Control) return;
  const QString nombre = Control->objectName();
  // Ignores controls without a name, which could not be matched with a column later, names already
  // noted, and anything beyond the ceiling.
  if (nombre.isEmpty() || CamposModificados.contains(nombre) || NumModificados >= kMaximoModificados) return;
  CamposModificados << nombre;
  NumModificados = CamposModificados.size();
}

bool TVentanaEmpresa::CampoModificado(const QString& Nombre) const { return CamposModificados.contains(Nombre); }

// ---- Record bar ----

void TVentanaEmpresa::Barra1DespuesdeLeer() {
  // The list describes one record. Left uncleared, fields changed in the former company would
  // count as changed in this one and be passed to its links.
  CamposModificados.clear();
  NumModificados = 0;
  for (TEnlaceEmpresa& e : Enlaces) {
    // Asks whether the panel would show if the data page did. Plain isVisible would be false
    // whenever the list page is in front, and the links would be skipped.
    if (!e.Codigo || !e.Panel->isVisibleTo(PaginaDatos)) continue;
    if (e.BD->Text().trimmed().isEmpty() && e.NumeroBD == 1) e.BD->setText(e.PrimeraBD);
    // Companies may be linked to different databases of the same program, so each record read
    // reopens its links and refills their lists.
    if (!e.BD->Text().trimmed().isEmpty()) ElegirBaseDatos(e);
  }
}

void TVentanaEmpresa::Barra1AntesdeGrabar() {
  // A database without a company code is no link, so it is not stored. This also empties the
  // hidden field of single-database programs, which InicializarEnlaces and Barra1DespuesdeLeer
  // fill again. Accounting is left out, as its database is all it stores.
  for (TEnlaceEmpresa& e : Enlaces)
    if (e.Codigo && e.Codigo->Ve() == 0) e.BD->setText(QString());
}

void TVentanaEmpresa::Barra1OtrosProcesos() {
  // Payroll: a company new there gets its code and name.
  TEnlaceEmpresa& nom = EnlaceNOM();
  const int codigoNOM = nom.Codigo->Ve();
  // Payroll is written only when the code is not there yet; a company that already exists in it is
  // left untouched, unlike in the two transfers below.
  if (!nom.BD->Text().trimmed().isEmpty() && codigoNOM != 0 && EnlaceAbierto(nom) &&
      !LocalizarRegistro(1009, codigoNOM)) {
    TransaccionAsiento t(TFicheroTransaccion{1009});
    // Written as new, with an empty list of changes: the name goes in whichever fields the user
    // touched.
    GrabarEmpresaEnlazada(1009, QString::number(codigoNOM), {Columna("NOM", Nombre, Nombre->Text())}, true, {});
    // Reached only if the writing did not throw; the other two transfers follow the same pattern
    // of open, write and confirm.
    t.Confirmar();
  }
  // The accounting link stores its database code only.
  TraspasarEstimacion();
  TraspasarDespachos();
  // Tax forms: the code is kept in the common file only.
}

void TVentanaEmpresa::TraspasarEstimacion() {
  TEnlaceEmpresa& est = EnlaceEST();
  const int codigo = est.Codigo->Ve();
  // Needs a database, a code and an open link; if one is lacking, the company is saved without
  // being passed on.
  if (est.BD->Text().trimmed().isEmpty() || codigo == 0 || !EnlaceAbierto(est)) return;
  const QString clave = QString::number(codigo);
  // Found out before anything is written, because the same answer serves both files; after the
  // first write the company would exist.
  const bool nueva = !LocalizarRegistro(41006, codigo);
  // Mind the names: NOMCOM receives the legal name here and COM the trade name, while in the
  // common file NOMCOM is the trade name. Numeric fields travel as plain numbers, so postcode
  // 01001 goes as "1001", and the company type is translated to the other program's numbering.
  const QList<TColumnaEnlazada> empresa = {
      Columna("NIF", NIFEmpresa, NIFEmpresa->Text()),
      Columna("NOMCOM", Nombre, Nombre->Text()),
      Columna("DIRVIA", TipoVIA, TipoVIA->Text()),
      Columna("DIR", DomicilioVia, DomicilioVia->Text()),
      Columna("DIRNUM", NumeroVia, NumeroVia->Text()),
      Columna("DIRESC", EscaleraVia, EscaleraVia->Text()),
      Columna("DIRPIS", PisoVia, PisoVia->Text()),
      Columna("DIRPUE", PuertaVia, PuertaVia->Text()),
      Columna("POS", Postal, QString::number(Postal->Ve())),
      Columna("POB", Poblacion, Poblacion->Text()),
      Columna("PRO", Provincia, Provincia->Text()),
      Columna("TEL", Telefono, Telefono->Text()),
      Columna("FAX", Fax, Fax->Text()),
      Columna("PERCON", NombrePersonaContacto, NombrePersonaContacto->Text()),
      Columna("COM", NombreComercial, NombreComercial->Text()),
      Columna("EMAIL", EMail, EMail->Text()),
      Columna("CODADM", CodigoAdministracion, QString::number(CodigoAdministracion->Ve())),
      Columna("CCC", CCC, CCC->Text()),
      Columna("TIPEMP", TipoEmpresa, QString::number(TipoEmpresaEstimacion(TipoEmpresa->Ve()))),
      Columna("LET", Letras, Letras->Text())};
  const QList<TColumnaEnlazada> actividad = {Columna("TIP", TipoActividad, QString::number(TipoActividad->Ve())),
                                             Columna("EPI", EpigrafeActividad, EpigrafeActividad->Text()),
                                             Columna("NOM", NombreActividad, NombreActividad->Text())};
  // Both files of the company in one transaction on the program's database.
  TransaccionAsiento t(TFicheroTransaccion{41006});
  GrabarEmpresaEnlazada(41006, clave, empresa, nueva, CamposModificados);
  // The activity's key is the company code followed by 1, so company 12 writes "12ÿ1". It counts
  // as new when the company itself is new.
  GrabarEmpresaEnlazada(41002, clave + kSep + QStringLiteral("1"), actividad, nueva, CamposModificados);
  t.Confirmar();
}

void TVentanaEmpresa::TraspasarDespachos() {
  TEnlaceEmpresa& rec = EnlaceREC();
  const int codigo = rec.Codigo->Ve();
  // The same three conditions as for the estimates program.
  if (rec.BD->Text().trimmed().isEmpty() || codigo == 0 || !EnlaceAbierto(rec)) return;
  const bool nueva = !LocalizarRegistro(5001, codigo);
  // FIS takes the legal name and NOM the trade name. The address goes as the one composed line,
  // which SalidadeDireccion marks as changed whenever one of its parts is, and the dates go as the
  // numbers given by Vf.
  const QList<TColumnaEnlazada> empresa = {
      Columna("NIF", NIFEmpresa, NIFEmpresa->Text()),
      Columna("FIS", Nombre, Nombre->Text()),
      Columna("NOM", NombreComercial, NombreComercial->Text()),
      Columna("DIR", Direccion, Direccion->Text()),
      Columna("POS", Postal, QString::number(Postal->Ve())),
      Columna("POB", Poblacion, Poblacion->Text()),
      Columna("PRO", Provincia, Provincia->Text()),
      Columna("TEL", Telefono, Telefono->Text()),
      Columna("FAX", Fax, Fax->Text()),
      Columna("EMAIL", EMail, EMail->Text()),
      Columna("CCC", CCC, CCC->Text()),
      Columna("REPDNI", NIFRepresentante, NIFRepresentante->Text()),
      Columna("REPNOM", NombreRepresentante, NombreRepresentante->Text()),
      Columna("FEC", FechaAlta, QString::number(FechaAlta->Vf())),
      Columna("FECBAJ", FechaBaja, QString::number(FechaBaja->Vf()))};
  TransaccionAsiento t(TFicheroTransaccion{5001});
  // With nueva false, CamposModificados tells which controls the user or the handlers changed in
  // this record.
  GrabarEmpresaEnlazada(5001, QString::number(codigo), empresa, nueva, CamposModificados);
  t.Confirmar();
}

void TVentanaEmpresa::Barra1DespuesdeMover() {
  Cuaderno->setCurrentWidget(PaginaRelacion);
  // The tab images do not follow the notebook by themselves, so each change of page in this class
  // is followed by this call.
  ActualizarPestanas();
  InicializarEnlaces();
}

void TVentanaEmpresa::Barra1Cuaderno(int Pagina) {
  // The list page gives the focus to the key field, to look for another company; any other number
  // means the data page, entered at its first field.
  if (Pagina == 0) {
    Cuaderno->setCurrentWidget(PaginaRelacion);
    NIFEmpresa->Foco();
  } else {
    Cuaderno->setCurrentWidget(PaginaDatos);
    TipoVIA->Foco();
  }
  ActualizarPestanas();
}

// ---- Field exits ----

void TVentanaEmpresa::SalidadeDireccion() {
  // CL, MAYOR and 5, with floor 2 and door B, give "CL MAYOR, 5 2 B". The outer trim removes the
  // leading space when there is no street type: "MAYOR, 5".
  QString linea = (TipoVIA->Text().trimmed() + QLatin1Char(' ') + DomicilioVia->Text().trimmed() +
                   QStringLiteral(", ") + NumeroVia->Text().trimmed())
                      .trimmed();
  // Staircase, floor and door are each added only if filled in, so empty ones leave no double
  // spaces.
  for (TEntrada* parte : {EscaleraVia, PisoVia, PuertaVia})
    if (!parte->Text().trimmed().isEmpty()) linea += QLatin1Char(' ') + parte->Text().trimmed();
  Direccion->setText(linea);
  // The user cannot leave a hidden field, so the change is noted here; without it the new address
  // would not count as changed for TraspasarDespachos.
  MarcarCampoModificado(Direccion);
}

void TVentanaEmpresa::TipoActividadSalidaconCambio() {
  // From now on the epigraph list offers just those of the chosen type; a code already typed is
  // not altered.
  EpigrafeActividad->SQLGrid = TCadenaFiltro{Igual(QStringLiteral("TIPACT"), TipoActividad->Ve())};
}

void TVentanaEmpresa::CNAEActividadSalidaconCambio() {
  const QString cnae = CNAEActividad->Text().trimmed();
  // Clearing the code keeps the description, which may have been typed by hand.
  if (cnae.isEmpty()) return;
  try {
    if (LocalizarRegistro2Claves(918, 4, cnae)) {
      // A code that is found replaces the description, even one typed by the user; one that is not
      // found leaves it alone.
      NombreActividad->setText(LeerTextoCampo(918, "NOM").trimmed());
      MarcarCampoModificado(NombreActividad);
    }
  } catch (const std::exception&) {
    // Without the activities table the description stays as typed.
  }
}

void TVentanaEmpresa::FechaBajaExit() {
  // The date of leaving closes the header, so the keyboard continues in the first field of the
  // data page even if the list page was in front.
  Cuaderno->setCurrentWidget(PaginaDatos);
  ActualizarPestanas();
  TipoVIA->Foco();
}

// ---- Tab images ----

void TVentanaEmpresa::ActualizarPestanas() { ColocarPestanas(PestanasON, PestanasOFF, Cuaderno->currentIndex(), 0); }

void TVentanaEmpresa::ClickenPestana(int Pagina) {
  Cuaderno->setCurrentIndex(Pagina);
  ActualizarPestanas();
}

// ---- The dialog ----

void TVentanaEmpresa::Preparar() {
  TAplicacion* a = ObtenerAplicacion();
  if (a) {
    a->PintarCampos(this);
    Barra1->setAplicacion(a);
  }
  try {
    // The order matters: ColocarPaneles may open links, which fill the lists that AbrirListas
    // creates, and the bar must have its application before it is initialised.
    AbrirListas();
    Barra1->Inicializar(false, false);
    ColocarPaneles();
  } catch (const ErrorPrograma& e) {
    // An error is told and the window is shown all the same; exceptions of other kinds go on to
    // the caller.
    MensajeAviso(e.Mensaje(), QString());
  } catch (const EDatabaseError& e) {
    MensajeAviso(e.Mensaje, QString());
  }
  Cuaderno->setCurrentWidget(PaginaRelacion);
  ActualizarPestanas();
}

bool TFormularioEmpresa::Execute(QWidget* Propietario) {
  TVentanaEmpresa v(Propietario);
  v.resize(v.width(), 592);
  v.Preparar();
  // Done after Preparar, when the bar is initialised and the list page is in front.
  v.Barra1->SituarFoco();
  const bool aceptada = v.exec() == QDialog::Accepted;
  // The lists are given back to the application as soon as the dialog ends, while all the window's
  // controls still exist.
  v.CerrarListas();
  return aceptada;
}
