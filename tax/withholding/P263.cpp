/*
 * Builds the entry screen for the annual return and its perceptor lines, and routes its buttons to
 * the calculation, the checks and the outputs. The constructor creates the fields on two record
 * bars, bar 1 for the return and bar 2 for the line, and ties the handlers to them. Reading a new
 * return can fill its lines through CalcularModelo190. The perception key of the current line
 * rules the lower half of the screen: AjustarPantallaClave190 shows or hides fields from it after
 * a read or a change. Functions 5 and 6 and the third panel meet in GenerarSalida, which validates
 * before it writes.
 */
#include "tax/withholding/P263.h"

#include <QDate>
#include <QEvent>
#include <QGroupBox>

#include "accounting/ParametrosEmpresa.h"
#include "app/Aplicacion.h"
#include "app/DatosPrincipal.h"
#include "common/Errores.h"
#include "common/Mensajes.h"
#include "controls/Entrada.h"
#include "controls/Tabla.h"
#include "controls/OrdenTabulacion.h"
#include "data/Condiciones.h"
#include "listings/PanelBarra.h"
#include "listings/data/Informe.h"
#include "platform/db/ClientDataSet.h"
#include "platform/db/ConexionBD.h"
#include "platform/rtl/Reloj.h"
#include "recordbar/Barra.h"
#include "recordbar/EntradaConsulta.h"
#include "recordbar/ManejadoresPantalla.h"
#include "tax/PantallasModelos.h"
#include "tax/data/withholding/CalculoModelo190.h"
#include "tax/data/withholding/Certificados190.h"
#include "tax/data/withholding/Fichero190.h"

namespace {

constexpr int kAncho = 940;
constexpr int kAlto = 730;
constexpr int kAnchoBarra = 39;

// The table type of system table 919 that holds the subkeys of a key; 0
// when the key has none.
int TipoSubclave(const QString& Clave) {
  // The position in this string gives the table type: B is at 0 and gives 7, F gives 8, and E,
  // placed last, gives 14. Reordering the letters or inserting one would send subkeys to another
  // key's table type. An empty key, or one of several characters, ends as -1 and so returns 0.
  static const QString claves = QStringLiteral("BFGHIKLE");
  const int i = Clave.size() == 1 ? static_cast<int>(claves.indexOf(Clave.at(0))) : -1;
  return i < 0 ? 0 : 7 + i;
}

// True when the key is exactly one of the letters in Claves. The match is case sensitive, so the
// callers trim and upper-case the key first; an empty key belongs to no set.
bool EsClave(const QString& Clave, const char* Claves) {
  return Clave.size() == 1 && QByteArray(Claves).contains(Clave.at(0).toLatin1());
}

// The date comes as a yyyymmdd number, so 20240315 gives 2024.
int AnoDeHoy() { return QDate::fromString(QString::number(FechaHoy()), QStringLiteral("yyyyMMdd")).year(); }

}  // namespace

TF263::TF263(QWidget* Propietario) : TFResumenModelo(Propietario) {
  setObjectName(QStringLiteral("F263"));
  setWindowTitle(QStringLiteral("Modelo 190"));
  setTag(263);
  resize(kAncho, kAlto);

  // Has to come before the settings below, which already use Informe1 and Informe2. Informe2 is
  // the report handed to ValidarFichero190 in GenerarSalida.
  CrearInformesResumen(190, 191);
  Informe1->TipoLetra = QStringLiteral("Arial");
  Informe1->TamanoLetra = 7;
  // Each entry names a column that a line field is also bound to further down, such as PERDIN or
  // GAS; a renamed column has to change in both places.
  Informe1->Cabecera = {QStringLiteral("{1}1{4}LIN{5}Línea{7}1{9}2"),
                        QStringLiteral("{1}1{4}NIF{5}N.I.F.{7}100{9}1"),
                        QStringLiteral("{1}1{4}NOM{5}Nombre{7}200{9}1"),
                        QStringLiteral("{1}1{4}CLA{5}Clave{7}520{9}1"),
                        QStringLiteral("{1}1{4}SUBCLA{5}Subcl.{7}580{8}99{9}2"),
                        QStringLiteral("{1}1{4}PERDIN{5}Percepciones{7}640{9}14{25}*"),
                        QStringLiteral("{1}1{4}RETDIN{5}Retención{7}740{9}14{25}*"),
                        QStringLiteral("{1}1{4}GAS{5}Gastos{7}840{9}14{25}*"),
                        QStringLiteral("{1}1{4}DEV{5}Devengo{7}960{8}99{9}2")};
  Informe2->TipoLetra = QStringLiteral("Arial");
  Informe2->TamanoLetra = 8;

  CrearBarrasResumen(kAnchoBarra);
  CrearClaveResumen(QStringLiteral("TIP"), {}, QStringLiteral("FEC"), QStringLiteral("Fecha Emisión"));
  FechaGrabacion = new TEntrada(this, this,
                                {.Name = QStringLiteral("FechaGrabacion"), .Left = 705, .Top = 40, .Barra = 1,
                                 .Field = QStringLiteral("GRA190"), .Tipo = TEntradaTipo::Fecha,
                                 .Titulo = QStringLiteral("Grabación 190"), .TituloEsp = 95, .EdicionWidth = 90,
                                 .Enabled = false});
  Anterior = CampoAnteriorModelo(this);
  CrearPanelesResumen();
  CrearTablaResumen(kAncho, kAnchoBarra);
  Tabla1->setColumns({{QStringLiteral("NIF"), QStringLiteral("N.I.F."), 100, Qt::AlignLeft},
                      {QStringLiteral("NOM"), QStringLiteral("Apellidos y Nombre o Denominación"), 300, Qt::AlignLeft},
                      {QStringLiteral("PRO"), QStringLiteral("Provincia"), 70, Qt::AlignRight},
                      {QStringLiteral("DEV"), QStringLiteral("Año"), 50, Qt::AlignRight},
                      {QStringLiteral("CLA"), QStringLiteral("Clave"), 50, Qt::AlignLeft},
                      {QStringLiteral("SUBCLA"), QStringLiteral("Subclave"), 70, Qt::AlignRight},
                      {QStringLiteral("NIFCON"), QStringLiteral("Cónyuge"), 100, Qt::AlignLeft}});

  // The fields that tie a line to its return and number it live on bar 2, like the line's other
  // fields. Linea is later handed to ConectarResumen.
  auto oculto = [this](const char* Nombre, const char* Columna) {
    return ClaveLineaModelo(this, this, 2, Nombre, Columna, 310);
  };
  EjercicioDetalle = oculto("EjercicioDetalle", "ANO");
  TipoDetalle = oculto("TipoDetalle", "TIP");
  Linea = oculto("Linea", "LIN");
  auto importe = [&](QWidget* Padre, const char* Nombre, const char* Columna, int Left, int Top,
                     const QString& Titulo, int Esp) {
    return CampoLinea(Padre, {.Name = QLatin1String(Nombre), .Left = Left, .Top = Top, .Field = QLatin1String(Columna),
                              .Tipo = TEntradaTipo::Importe, .Titulo = Titulo, .TituloEsp = Esp, .EdicionWidth = 100});
  };
  // Longitud also decides the width: counts keep the default of 2 digits in a 30 pixel box, while
  // years pass 4 and get 50 pixels.
  auto entero = [&](QWidget* Padre, const char* Nombre, const char* Columna, int Left, int Top, const QString& Titulo,
                    int Esp, int Longitud = 2) {
    return CampoLinea(Padre, {.Name = QLatin1String(Nombre), .Left = Left, .Top = Top, .Field = QLatin1String(Columna),
                              .Tipo = Entero, .LongitudEdit = Longitud, .Titulo = Titulo, .TituloEsp = Esp,
                              .EdicionWidth = Longitud == 4 ? 50 : 30});
  };
  auto marca = [&](QWidget* Padre, const char* Nombre, const char* Columna, int Left, int Top, const QString& Titulo,
                   int Esp) {
    return CampoLinea(Padre, {.Name = QLatin1String(Nombre), .Left = Left, .Top = Top, .TipoEntrada = TeCheck,
                              .Field = QLatin1String(Columna), .Titulo = Titulo, .TituloEsp = Esp});
  };
  auto opciones = [&](QWidget* Padre, const char* Nombre, const char* Columna, int Left, int Top, int Tabla,
                      const QString& Titulo, int Esp, int Ancho) {
    return CampoLinea(Padre, {.Name = QLatin1String(Nombre), .Left = Left, .Top = Top, .TipoEntrada = TeOpciones,
                              .Field = QLatin1String(Columna), .Tipo = Entero, .TabladeOpciones = Tabla,
                              .Titulo = Titulo, .TituloEsp = Esp, .ComboWidth = Ancho});
  };
  // A look-up in system table 919 (integer codes) or 920 (text codes) of
  // the table type Tipo; NoExiste accepts a code the table lacks.
  auto consulta = [&](const char* Nombre, const char* Columna, int Left, int Top, int Tipo,
                      TEntradaConsultaTipo Clase, int Longitud, const QString& Titulo, int Esp, int Salida,
                      bool Obligatorio = false, bool NoExiste = false) {
    // Clase decides both the table that is read and how the code is typed: text codes are
    // upper-cased. Ceros is set for two-digit integer codes outside type 1, so Subclave has it and
    // the province look-up does not.
    PropiedadesEntradaConsulta p{
        .Name = QLatin1String(Nombre), .Left = Left, .Top = Top, .Barra = 2, .Field = QLatin1String(Columna),
        .TipodeBarra = Detalle, .Obligatorio = Obligatorio, .FicheroSalida = Clase == ecTexto ? 920 : 919,
        .CampoEntrada1 = QStringLiteral("TIP"), .CampoEntrada2 = QStringLiteral("COD"),
        .EntradaSegundaValor = QString::number(Tipo), .CampoSalida1 = QStringLiteral("NOM"),
        .CamposGrid = QStringLiteral("COD(50/Código),NOM(300/Descripción)"), .NoExiste = NoExiste, .Tipo = Clase,
        .Ceros = Clase == ecEntero && Longitud == 2 && Tipo != 1, .Mayusculas = Clase == ecTexto,
        .LongitudEdit = Longitud, .Titulo = Titulo, .TituloEsp = Esp, .WidthEntrada = 35, .WidthSalida = Salida};
    return new TEntradaConsulta(this, this, p);
  };

  // Tops of the five rows of line fields, 28 pixels apart; a whole row moves by changing one
  // constant.
  constexpr int l1 = 320, l2 = 348, l3 = 376, l4 = 404, l5 = 432;
  NIF = TextoLinea(this, "NIF", "NIF", 8, l1, QStringLiteral("N.I.F. Perceptor"), 110, 14, 120, true);
  Representante =
      TextoLinea(this, "Representante", "NIFREP", 260, l1, QStringLiteral("N.I.F. Representante"), 130, 14, 120);
  Entrada1 = TextoLinea(this, "Entrada1", "NOM", 8, l2, QStringLiteral("Apellidos y Nombre o Denominación"), 215, 40,
                        290, true);
  EntradaConsulta2 = consulta("EntradaConsulta2", "PRO", 530, l2, 1, ecEntero, 2, QStringLiteral("Provincia"), 65, 180);
  // Mandatory, because the key decides which other fields of the line apply. Subclave, next, is
  // optional, since keys such as A or C have no subkeys.
  Clave = consulta("Clave", "CLA", 8, l3, 6, ecTexto, 1, QStringLiteral("Clave de percepción"), 125, 190, true, true);
  // Type 9 is just a starting value: AjustarPantallaClave190 replaces it with the type of the
  // current key, from 7 to 14, when that key has subkeys.
  Subclave = consulta("Subclave", "SUBCLA", 400, l3, 9, ecEntero, 2, QStringLiteral("Subclave"), 60, 190, false, true);
  AnoDevengo = entero(this, "AnoDevengo", "DEV", 740, l3, QStringLiteral("Año devengo"), 80, 4);
  Percepciones = importe(this, "Percepciones", "PERDIN", 8, l4, QStringLiteral("Percepciones"), 100);
  Entrada3 = importe(this, "Entrada3", "RETDIN", 220, l4, QStringLiteral("Retención"), 75);
  Entrada4 = importe(this, "Entrada4", "VALESP", 410, l4, QStringLiteral("Val. especie"), 80);
  Entrada5 = importe(this, "Entrada5", "EFEESP", 610, l4, QStringLiteral("Ing. a cuenta"), 85);
  Repercutidos = importe(this, "Repercutidos", "REPESP", 8, l5, QStringLiteral("Repercutidos"), 100);
  Entrada14 = marca(this, "Entrada14", "CEUMEL", 220, l5, QStringLiteral("Ceuta o Melilla"), 105);
  Vivienda = marca(this, "Vivienda", "VIVHAB", 360, l5, QStringLiteral("Reducción vivienda RD1975/2008"), 200);
  Entrada25 = marca(this, "Entrada25", "PROACT", 595, l5, QStringLiteral("Prolongación activ. laboral"), 170);
  Entrada26 = marca(this, "Entrada26", "MOVGEO", 795, l5, QStringLiteral("Mov. geográfica"), 100);

  // Groups are 455 pixels wide, so one placed at 8 ends at 463 and clears the second column at
  // 470. Fields are created with their group as parent, so hiding the group hides them too.
  auto grupo = [this](const char* Nombre, const QString& Titulo, int Left, int Top, int Alto) {
    auto* g = new QGroupBox(Titulo, this);
    g->setObjectName(QLatin1String(Nombre));
    g->setGeometry(Left, Top, 455, Alto);
    return g;
  };
  DatosPersonales = grupo("DatosPersonales", QStringLiteral("Datos Personales"), 8, 462, 108);
  TipoRelacion = opciones(DatosPersonales, "TipoRelacion", "TIPCON", 8, 20, 53, QStringLiteral("Tipo relación"), 95, 340);
  AnoNacimiento = entero(DatosPersonales, "AnoNacimiento", "ANONAC", 8, 48, QStringLiteral("Año nacimiento"), 95, 4);
  Minusvalia = opciones(DatosPersonales, "Minusvalia", "GRAMIN", 165, 48, 55, QStringLiteral("Minusvalía"), 80, 200);
  Situacion = opciones(DatosPersonales, "Situacion", "SITFAM", 8, 76, 54, QStringLiteral("Situación"), 95, 180);
  NIFConyuge = TextoLinea(DatosPersonales, "NIFConyuge", "NIFCON", 290, 76, QStringLiteral("Cónyuge"), 55, 14, 100);

  OtrosImportes = grupo("OtrosImportes", QStringLiteral("Otros Importes"), 470, 462, 80);
  Reducciones = importe(OtrosImportes, "Reducciones", "RED", 8, 20, QStringLiteral("Reducciones"), 85);
  Gastos = importe(OtrosImportes, "Gastos", "GAS", 225, 20, QStringLiteral("Gastos"), 85);
  Pensiones = importe(OtrosImportes, "Pensiones", "PEN", 8, 48, QStringLiteral("Pensiones"), 85);
  Anualidades = importe(OtrosImportes, "Anualidades", "ANU", 225, 48, QStringLiteral("Anualidades"), 85);

  Descendientes = grupo("Descendientes", QStringLiteral("Descendientes"), 8, 576, 80);
  Hijos[1] = entero(Descendientes, "Hijos1", "DES1", 8, 20, QStringLiteral("Menores 3 años"), 95);
  Hijos[2] = entero(Descendientes, "Hijos2", "DES2", 140, 20, QStringLiteral("Entero"), 45);
  Hijos[3] = entero(Descendientes, "Hijos3", "DES3", 225, 20, QStringLiteral("Resto"), 45);
  Hijos[4] = entero(Descendientes, "Hijos4", "DES4", 310, 20, QStringLiteral("Entero"), 45);
  Entrada6 = marca(Descendientes, "Entrada6", "ENTH1", 8, 48, QStringLiteral("Cómputo hijos por entero: 1º"), 175);
  Entrada7 = marca(Descendientes, "Entrada7", "ENTH2", 215, 48, QStringLiteral("2º"), 25);
  Entrada8 = marca(Descendientes, "Entrada8", "ENTH3", 275, 48, QStringLiteral("3º"), 25);

  // Three groups of a total and those counted whole: >=33% <65%, reduced
  // mobility, >=65%.
  auto discapacitados = [&](QWidget* g, TEntrada** e, const char* Prefijo, const char* Columna) {
    const struct {
      int Left, Top, Esp;
      const char* Titulo;
    } sitios[] = {{8, 20, 80, ">=33% < 65%"}, {125, 20, 45, "Entero"}, {215, 20, 90, "Mov. reducida"},
                  {345, 20, 45, "Entero"},    {8, 48, 80, ">=65%"},    {125, 48, 45, "Entero"}};
    // Index i fills array slot i + 5 and column i + 1: for the descendants, i = 0 puts DESD1 in
    // Hijos[5] and i = 5 puts DESD6 in Hijos[10]. Slots 1 to 4 are filled separately, and the rows
    // of sitios must keep the order of the columns.
    for (int i = 0; i < 6; ++i) {
      const QByteArray nombre = QByteArray(Prefijo) + QByteArray::number(i + 5);
      const QByteArray columna = QByteArray(Columna) + QByteArray::number(i + 1);
      e[i + 5] = entero(g, nombre.constData(), columna.constData(), sitios[i].Left, sitios[i].Top,
                        QString::fromUtf8(sitios[i].Titulo), sitios[i].Esp);
    }
  };
  DescendientesDiscap = grupo("DescendientesDiscap", QStringLiteral("Descendientes discap."), 470, 548, 80);
  discapacitados(DescendientesDiscap, Hijos, "Hijos", "DESD");

  Ascendientes = grupo("Ascendientes", QStringLiteral("Ascendientes"), 8, 660, 52);
  Desc[1] = entero(Ascendientes, "Desc1", "ASC1", 8, 20, QStringLiteral("< 75 años"), 70);
  Desc[2] = entero(Ascendientes, "Desc2", "ASC2", 115, 20, QStringLiteral("Entero"), 45);
  Desc[3] = entero(Ascendientes, "Desc3", "ASC3", 205, 20, QStringLiteral(">= 75 años"), 75);
  Desc[4] = entero(Ascendientes, "Desc4", "ASC4", 320, 20, QStringLiteral("Entero"), 45);
  AscendientesDiscap = grupo("AscendientesDiscap", QStringLiteral("Ascendientes discap."), 470, 632, 80);
  discapacitados(AscendientesDiscap, Desc, "Desc", "ASCD");

  ConectarResumen(190, 190, 191, Linea);

  // The handlers are tied after the fields are created, because they read and write them.
  Barra2->OnDespuesdeLeer = [this](QObject*) { Barra2DespuesdeLeer(); };
  Clave->OnSalidaconCambio = [this](QObject*) { ClaveSalidaconCambio(); };
  AnoDevengo->OnSalidaconCambio = [this](QObject*) { AnoDevengoSalidaconCambio(); };
  Loaded();
  // With no key yet, this hides the subkey, the personal groups and OtrosImportes, so the screen
  // starts without panels that do not apply.
  AjustarPantallaClave190();
  // Its marks are typed as its other fields are: Tab reaches them.
  CasillasEnTabulacion(this);
}

TF263::~TF263() = default;

// Proposes the previous fiscal year, since an annual return covers a year already ended: opened in
// 2025, it offers 2024. The year's exit handler is called directly so that the button rules are
// applied before the focus goes to the declaration type.
void TF263::PrimeraVez() {
  if (TAplicacion* a = ObtenerAplicacion()) a->Moneda = MoEuros;
  Ejercicio->setValor(AnoDeHoy() - 1);
  EjercicioSalidaconCambio();
  TipoDeclaracion->setFocus();
  PrimerPaso = true;
}

// The currency belongs to the application, not to this window, and other screens change it: TF92
// can set pesetas for the period it lists. The event still goes on to the base class, which has to
// see activations and all other events.
bool TF263::event(QEvent* Evento) {
  if (Evento->type() == QEvent::WindowActivate)
    if (TAplicacion* a = ObtenerAplicacion()) a->Moneda = MoEuros;
  return TFormulario::event(Evento);
}

void TF263::EjercicioSalidaconCambio() { ReglasBotonesResumen(false); }

// A stored return leaves at the Insertar test, so its lines are not calculated over here; a new
// one is calculated just when the user agrees.
void TF263::Barra1DespuesdeLeer() {
  ReglasBotonesResumen(ParametrosActual().EsSociedad);
  TipoDeclaracionSalidaconCambio();
  if (!Barra1->Insertar) return;
  if (!ConfirmarCalculoModelo(190, TipoDeclaracion->Valor().toInt())) return;
  AvisandoErrores([this] { CalcularModelo190(); });
}

void TF263::CalcularModelo190() {
  const int ano = Ejercicio->Valor().toInt();
  const int tipo = TipoDeclaracion->Valor().toInt();
  TResultadoSQL filas;
  // These names and the values appended in the loop pair up by position, so a column added to one
  // list must be added at the same place in the other.
  filas.Columnas = QStringLiteral("ANO,TIP,LIN,NIF,NOM,PRO,CLA,SUBCLA,PERDIN,RETDIN").split(QLatin1Char(','));
  int lin = 0;
  // The leading :: selects the free function; without it the name would resolve to this method,
  // which takes no argument.
  for (const TPerceptor190& p : ::CalcularModelo190(ano))
    filas.Filas << QVariantList{ano,       tipo,        ++lin,      p.NIF,    p.Nombre,
                                p.Provincia, p.Clave, p.Subclave, p.Base, p.Retencion};
  PonerLineasResumen(filas);
  PrimeraLineaResumen();
  // Functions 5 and 6 do nothing while the date is 0, so a calculated return starts with today's.
  Fecha->setValor(FechaHoy());
}

// Moving to another line must not go through ClaveSalidaconCambio, which would zero the subkey
// just read.
void TF263::Barra2DespuesdeLeer() { AjustarPantallaClave190(); }

void TF263::ClaveSalidaconCambio() {
  // A subkey has meaning only under its key's table type, so the old one cannot outlive a change
  // of key: 2 under F is looked up in type 8, but 2 under G in type 9.
  Subclave->setValor(0);
  const QString clave = Clave->Valor().toString().trimmed().toUpper();
  // For keys outside A to D the groups holding these fields are hidden, save OtrosImportes for E.
  // Clearing them keeps the former key's amounts and counts from staying in the line unseen; a
  // change from A to B, for instance, keeps them.
  if (!EsClave(clave, "ABCD")) {
    for (TEntrada* e : {AnoNacimiento, Minusvalia, Situacion, Reducciones, Gastos, Pensiones, Anualidades})
      e->setValor(0);
    NIFConyuge->setValor(QString());
    for (int i = 1; i <= 10; ++i) {
      Hijos[i]->setValor(0);
      Desc[i]->setValor(0);
    }
  }
  // Has to run before the focus is set, because Subclave or the personal groups may still be
  // hidden from the former key.
  AjustarPantallaClave190();
  if (EsClave(clave, "ACD"))
    AnoNacimiento->setFocus();
  else if (EsClave(clave, "BEFGHIKL"))
    Subclave->setFocus();
  else
    Percepciones->setFocus();
}

// Works from the key alone, so construction, a read and a change of key can share it. Key A shows
// all the groups but no subkey; E shows the subkey and OtrosImportes; F shows the subkey and none
// of the groups.
void TF263::AjustarPantallaClave190() {
  const QString clave = Clave->Valor().toString().trimmed().toUpper();
  const int tipo = TipoSubclave(clave);
  Subclave->setVisible(tipo != 0);
  if (tipo != 0) Subclave->EntradaSegundaValor = QString::number(tipo);
  const bool a = clave == QLatin1String("A");
  // Emptied as well as hidden, after reads as much as after edits: a line whose key is not A does
  // not keep a relation type.
  if (!a) TipoRelacion->setValor(0);
  TipoRelacion->setVisible(a);
  const bool personales = EsClave(clave, "ABCD");
  for (QGroupBox* g : {DatosPersonales, Descendientes, DescendientesDiscap, Ascendientes, AscendientesDiscap})
    g->setVisible(personales);
  OtrosImportes->setVisible(personales || clave == QLatin1String("E"));
  // Exactly one of these two fields is flagged as the last of the line: Anualidades for keys A to
  // D, Repercutidos for the others, whose personal groups are hidden.
  Anualidades->setUltimoDetalle(personales);
  Repercutidos->setUltimoDetalle(!personales);
}

void TF263::AnoDevengoSalidaconCambio() { ComprobarAnoDevengo(AnoDevengo, Ejercicio->Valor().toInt()); }

// A listing needs both parts of the return's key; 0 in either counts as not filled in.
void TF263::Barra1ComprobarListado(bool& SiListar) {
  SiListar = Ejercicio->Valor().toInt() != 0 && TipoDeclaracion->Valor().toInt() != 0;
}

// FechaGrabacion is disabled for typing, so the save stamps it here. NoGrabar is raised but not
// lowered, so a refusal already set by the caller stands.
void TF263::Barra1AntesdeGrabar(bool& NoGrabar) {
  FechaGrabacion->setValor(FechaHoy());
  if (FaltaFechaResumen(190)) NoGrabar = true;
}

// Subtracting 4 turns functions 5 and 6 into outputs 1 and 2; output 3 comes from
// PanelBarra3BotonPulsado. With the year, type or date at 0 it returns without a message.
void TF263::Barra1Funcion(int Funcion) {
  if (Funcion != 5 && Funcion != 6) return;
  const int ano = Ejercicio->Valor().toInt();
  if (ano == 0 || TipoDeclaracion->Valor().toInt() == 0 || Fecha->Valor().toInt() == 0) return;
  if (EjercicioGenerable(DatosPrincipal().AnoVersion1,
                         QStringLiteral("El programa no permite emitir el modelo 190 del ejercicio indicado")))
    GenerarSalida(Funcion - 4);
}

// The work goes in as a callback that uses the request k instead of the screen fields. When
// ValidarFichero190 returns true nothing is produced; otherwise the writer is chosen by the
// request's fiscal year.
void TF263::GenerarSalida(int Salida) {
  GenerarSalidaResumen(Salida, [this](const TPeticionResumen& k) {
    const TPeticionFichero190 p{k};
    if (ValidarFichero190(p, *Informe2)) return;
    GenerarFichero190(p, EscritorModelo190(p.Ejercicio));
  });
}

// The check answers whether to go on, while NoSeguir asks whether to stop, hence the negation.
// Besides the missing key it is told, through Insertar, whether the return is still new.
void TF263::PanelBarra1Chequear(bool& NoSeguir) {
  NoSeguir = !ComprobarCertificadosModelo(Ejercicio->Valor().toInt() == 0 || TipoDeclaracion->Valor().toInt() == 0,
                                          Barra1->Insertar);
}

void TF263::PanelBarra1BotonPulsado(int) {
  if (!CertificadosConfirmados()) return;
  AvisandoErrores([this] {
    ListarCertificados190(Ejercicio->Valor().toInt(), TipoDeclaracion->Valor().toInt(), NIF->Text().trimmed());
  });
}

void TF263::PanelBarra2Chequear(bool& NoSeguir) {
  NoSeguir = !ClaveCompletaResumen(Ejercicio->Valor().toInt() == 0 || TipoDeclaracion->Valor().toInt() == 0,
                                   "el listado borrador");
}

// The callback supplies the draft's title and the e-mail address; for 2024 the title reads
// "Borrador 190. Ejercicio 2024".
void TF263::PanelBarra2BotonPulsado(int Funcion) {
  ListarBorradorResumen(Funcion, QStringLiteral("TIP"), [](int ano) {
    return std::pair{QStringLiteral("Borrador 190. Ejercicio ") + QString::number(ano), ParametrosActual().EMail};
  });
}

// The order counts: the fiscal year is tested once the key is complete, so a missing key does not
// also bring up the message about the year.
void TF263::PanelBarra3Chequear(bool& NoSeguir) {
  NoSeguir = !ClaveCompletaResumen(Ejercicio->Valor().toInt() == 0 || TipoDeclaracion->Valor().toInt() == 0,
                                   "el fichero") ||
             !EjercicioGenerable(DatosPrincipal().AnoVersion1,
                                 QStringLiteral("El programa no permite generar modelos del ejercicio indicado"));
}

void TF263::PanelBarra3BotonPulsado(int) { GenerarSalida(3); }
