/*
 * Moves a company's partners and activities between its files and the in-memory lists, and fills
 * the printed card from those same lists. ColumnasFicheroSocios drives both loading and saving,
 * with ColumnaListaSocios translating names in both directions, so the two must change together.
 * Saving builds and checks the rows first, then replaces both files inside one transaction. The
 * card takes its rows from the lists as they stand on screen, saved or not, copies them into
 * temporary tables and passes those to the report's bands.
 */
#include "accounting/SociosEmpresa.h"

#include <QDir>
#include <QFileInfo>
#include <memory>

#include "accounting/ParametrosEmpresa.h"
#include "app/Aplicacion.h"
#include "app/InformesRave.h"
#include "common/CodigosIdentificacion.h"
#include "common/Errores.h"
#include "common/FuncionesNumeros.h"
#include "common/Mensajes.h"
#include "data/BorrarRegistros.h"
#include "data/Condiciones.h"
#include "data/InsertarRegistros.h"
#include "data/TablasMemoria.h"
#include "data/TransaccionAsiento.h"
#include "platform/db/ClientDataSet.h"
#include "platform/report/ModeloInforme.h"
#include "platform/win/Rutas.h"

namespace {

// Stands between the values of a row and between the parts of a key, as in "1ÿ3" for partner 3.
const QChar kSep(0x00FF);
constexpr int kSocios = 8033;
constexpr int kActividades = 8049;
// A minimum for the printed band and not a limit: a fourth activity still gets its row.
constexpr int kFilasActividades = 3;
constexpr int kFilasSocios = 5;

// A list value as the writers take it: integers in decimal, reals in the
// program's number format, texts as they are.
QString TextoValor(TField* f) {
  // A column the list lacks becomes an empty text instead of being left out, which keeps the
  // values aligned with the column names.
  if (!f) return QString();
  switch (f->DataType()) {
    case ftInteger: return QString::number(f->AsInteger());
    case ftFloat: return FormatearNumero(99, QString(), false, 0, f->AsFloat());
    default: return f->AsString();
  }
}

QString Texto(const TFichaEmpresa& f, const char* c) { return f.value(QLatin1String(c)).toString().trimmed(); }

// A field the list does not have is skipped silently. A null from the file is stored as an empty
// QVariant, so the field is not given a typed zero or blank.
void PonerValor(TClientDataSet* d, const QString& Campo, const QVariant& Valor) {
  if (TField* f = d->FindField(Campo)) f->setValue(Valor.isNull() ? QVariant() : Valor);
}

void Vaciar(TClientDataSet* d) {
  if (!d->Active()) d->Open();
  d->EmptyDataSet();
}

// The values of a row, refused whole before anything is written when one
// holds the separator of the value lists.
QString Unir(const QStringList& Valores, const QStringList& Columnas) {
  // A separator inside a value would split it in two and push the later values one column along,
  // so the whole save stops here with the column's name in the message.
  for (int i = 0; i < Valores.size(); ++i)
    if (Valores.at(i).contains(kSep))
      throw ErrorConversion(QStringLiteral("El valor del campo ") + Columnas.value(i) + QStringLiteral(" no es válido"));
  return Valores.join(kSep);
}

// Gives an empty text for a number outside 1 to 24, so an activity with type 0 prints a blank
// type.
QString TextoOpcion(int Tabla, int n) {
  const TAplicacion* a = ObtenerAplicacion();
  if (!a || n < 1 || n > 24) return QString();
  return a->Opciones[Tabla][n];
}

}  // namespace

// The part after the underscore is the name used to reach the field: S14_NIF is found as NIF. A
// file column missing from this definition would be dropped by CargarSocios and then written back
// empty by GrabarSociosActividades, so a new column has to be added here as well as in
// ColumnasFicheroSocios.
QString DefinicionSocios() {
  return QStringLiteral(
      "I_NUM*,S14_NIF,S2_TIPVIA,S30_NOMVIA,S4_NUMVIA,S2_ESCVIA,S2_PISVIA,S2_PUEVIA,I_POS,S30_POB,S30_PRO,S2_PROPAI,"
      "S30_TEL,S34_CCC,R_SOCPOR,I_SOCADQ,I_SOCVEN,R_SOCNOM,S1_REP,I_POD,I_REPVEN,S30_NOTAR,S1_REPMEN,S1_ADMNOR,"
      "I_ADMPOD,I_ADMCES,S1_ADM,S4_LET,S1_DEDVIV,S12_DIVPAG,R_BAS400,S1_DEDEMP,S1_DED400,R_BASEMP,S14_FAX,S50_EMAIL,"
      "S1_SOCIO,S1_SEC,S1_PRE,S1_PRESEN,S1_SOCUTE,S40_NOMCOM,S1_PERJUR,S1_AGRUTE");
}

QString DefinicionActividades() { return QStringLiteral("I_COD*,I_TIP,S6_EPI,S4_CNAE,S4_CNAE93,S60_NOM"); }

// GrabarSociosActividades takes both the names and the values from this order, so the sequence may
// change but each name must exist in file 33. COD and NUM are absent because they travel in the
// key.
QStringList ColumnasFicheroSocios() {
  return QStringLiteral(
             "NIF,TIPVIA,NOMVIA,NUMVIA,ESCVIA,PISVIA,PUEVIA,POS,POB,PRO,PROPAI,TEL,CCC,SOCPOR,SOCADQ,SOCVEN,SOCNOM,"
             "REP,POD,REPVEN,NOTAR,REPMEN,PERJUR,AGRUTE,ADMNOR,ADMPOD,ADMCES,ADM,LET,DEDVIV,DIVPAG,BAS400,DEDEMP,"
             "DED400,BASEMP,FAX,EMAIL,NOMCOM,SOCIO,SECRE,PRESI,PRESEN,SOCUTE")
      .split(QLatin1Char(','));
}

QString ColumnaListaSocios(const QString& c) {
  if (c == QLatin1String("SECRE")) return QStringLiteral("SEC");
  if (c == QLatin1String("PRESI")) return QStringLiteral("PRE");
  return c;
}

// The result is the next free partner number and relies on the rows arriving in NUM order.
// Partners 1, 2 and 5 give 6: gaps are not reused.
int CargarSocios(TClientDataSet* Socios) {
  Vaciar(Socios);
  int ultimo = 0;
  for (const TFilaDatos& fila : LeerFilasFichero(kSocios, QStringLiteral("COD,NUM"), 0,
                                                 TCadenaFiltro(Igual(QStringLiteral("COD"), 1)))) {
    const int numero = fila.value(QStringLiteral("NUM")).toInt();
    Socios->Append();
    PonerValor(Socios, QStringLiteral("NUM"), numero);
    for (const QString& c : ColumnasFicheroSocios()) {
      QVariant v = fila.value(c);
      // Texts lose their outer blanks while numbers keep their type, which TextoValor later looks
      // at through the field.
      if (v.typeId() == QMetaType::QString) v = v.toString().trimmed();
      PonerValor(Socios, ColumnaListaSocios(c), v);
    }
    Socios->Post();
    ultimo = numero;
  }
  return ultimo + 1;
}

void CargarActividades(TClientDataSet* Actividades) {
  Vaciar(Actividades);
  for (const TFilaDatos& fila : LeerFilasFichero(kActividades, QStringLiteral("COD"), 0, TCadenaFiltro())) {
    Actividades->Append();
    for (const char* c : {"COD", "TIP", "EPI", "CNAE", "CNAE93", "NOM"}) {
      QVariant v = fila.value(QLatin1String(c));
      if (v.typeId() == QMetaType::QString) v = v.toString().trimmed();
      PonerValor(Actividades, QLatin1String(c), v);
    }
    Actividades->Post();
  }
}

// Both lists are walked with their own cursor, which ends after the last row, so a caller that
// needs the current record must position it again. A list that is null or not open counts as
// having no rows, and its file is left empty by the save.
bool GrabarSociosActividades(TClientDataSet* Socios, TClientDataSet* Actividades) {
  // Every row made ready, and refused, before anything is deleted.
  const QStringList columnas = ColumnasFicheroSocios();
  QList<QPair<QString, QString>> socios;
  if (Socios && Socios->Active())
    for (Socios->First(); !Socios->Eof(); Socios->Next()) {
      QStringList valores;
      for (const QString& c : columnas) valores << TextoValor(Socios->FindField(ColumnaListaSocios(c)));
      // The key is COD 1 plus the partner's number, the same COD that CargarSocios filters on. The
      // columns are passed with their file names so that an error message names those.
      socios << qMakePair(QStringLiteral("1") + kSep + TextoValor(Socios->FindField(QStringLiteral("NUM"))),
                          Unir(valores, columnas));
    }
  // COD is left out because it goes as the key. Names and values both follow this order.
  const QStringList columnasActividad{"NOM", "TIP", "EPI", "CNAE", "CNAE93"};
  QList<QPair<QString, QString>> actividades;
  if (Actividades && Actividades->Active())
    for (Actividades->First(); !Actividades->Eof(); Actividades->Next()) {
      QStringList valores;
      for (const QString& c : columnasActividad) valores << TextoValor(Actividades->FindField(c));
      actividades << qMakePair(TextoValor(Actividades->FindField(QStringLiteral("COD"))),
                               Unir(valores, columnasActividad));
    }

  // Only 8033 is named, yet the work on 8049 is covered too, since both files live in the second
  // accounting database. An exception from a deletion or an insert skips Confirmar, and the old
  // rows come back.
  TransaccionAsiento transaccion(TFicheroTransaccion{kSocios});
  BorrarRegistros(kSocios);
  for (const auto& [clave, valores] : std::as_const(socios))
    InsertarRegistroMemo(kSocios, clave, columnas.join(QLatin1Char(',')), valores);
  BorrarRegistros(kActividades);
  for (const auto& [clave, valores] : std::as_const(actividades))
    InsertarRegistroMemo(kActividades, clave, columnasActividad.join(QLatin1Char(',')), valores);
  transaccion.Confirmar();
  return actividades.size() > 1;
}

QString ProvinciaPaisPostal(int Postal) { return EnteroATexto(Postal, 5).left(2); }

// The mark is looked at first, so an unmarked deduction with a base of 15000 gives 1 and not 2. A
// base of exactly 12000 is accepted.
int ComprobarBase400(bool Marcada, double Base) {
  if (!Marcada) return 1;
  if (Base > kBaseMaxima400) return 2;
  return 0;
}

// ---- The company card ----

QList<QVariantList> FilasActividadesFicha(TClientDataSet* Actividades) {
  // The number printed is the position in the band, not the activity's COD. Activities with COD 1
  // and 4 come out as 1 and 2, followed by an empty row 3. A null or closed list gives three empty
  // rows.
  QList<QVariantList> r;
  if (Actividades && Actividades->Active())
    for (Actividades->First(); !Actividades->Eof(); Actividades->Next()) {
      const auto t = [&](const char* c) { return Actividades->FieldByName(QLatin1String(c))->AsString().trimmed(); };
      r << QVariantList{static_cast<int>(r.size() + 1),
                        TextoOpcion(35, static_cast<int>(Actividades->FieldByName(QStringLiteral("TIP"))->AsInteger())),
                        t("EPI"), t("CNAE"), t("CNAE93"), t("NOM")};
    }
  while (r.size() < kFilasActividades)
    r << QVariantList{static_cast<int>(r.size() + 1), QString(), QString(), QString(), QString(), QString()};
  return r;
}

// As with the activities, the partner's own number is not shown: partners 2 and 7 appear as 1 and
// 2, then come the empty rows 3 to 5. A sixth partner would still be added.
QList<QVariantList> FilasSociosFicha(TClientDataSet* Socios) {
  QList<QVariantList> r;
  if (Socios && Socios->Active())
    for (Socios->First(); !Socios->Eof(); Socios->Next())
      r << QVariantList{static_cast<int>(r.size() + 1), Socios->FieldByName(QStringLiteral("NIF"))->AsString().trimmed(),
                        Socios->FieldByName(QStringLiteral("NOMCOM"))->AsString().trimmed()};
  while (r.size() < kFilasSocios) r << QVariantList{static_cast<int>(r.size() + 1), QString(), QString()};
  return r;
}

// The address is put together from the parts that have text, so a missing one leaves no double
// blank. VIAEMP "CL", DOMEMP "Mayor", NUMEMP "5" and PISEMP "2" give "CL Mayor Nº 5 2". A postcode
// of 0 means none and prints empty, while 8001 prints as "08001".
QList<QPair<QString, QString>> EtiquetasFichaEmpresa(const TFichaEmpresa& f) {
  QString direccion = (Texto(f, "VIAEMP") + QLatin1Char(' ') + Texto(f, "DOMEMP")).trimmed();
  if (!Texto(f, "NUMEMP").isEmpty()) direccion += QStringLiteral(" Nº ") + Texto(f, "NUMEMP");
  for (const char* c : {"ESCEMP", "PISEMP", "PUEEMP"})
    if (!Texto(f, c).isEmpty()) direccion += QLatin1Char(' ') + Texto(f, c);
  const int postal = f.value(QStringLiteral("POSEMP")).toInt();
  const QString cuenta = Texto(f, "CCC");
  return {{QStringLiteral("EtiNombreEmpresa"), Texto(f, "COD") + QStringLiteral(". ") + Texto(f, "NOMEMP") +
                                                   QStringLiteral(". N.I.F.: ") + Texto(f, "CIFEMP")},
          {QStringLiteral("EtiDireccion"), direccion},
          {QStringLiteral("EtiPostal"), postal != 0 ? EnteroATexto(postal, 5) : QString()},
          {QStringLiteral("EtiPoblacion"), Texto(f, "POBEMP")},
          {QStringLiteral("EtiProvincia"), Texto(f, "PROEMP")},
          {QStringLiteral("EtiTelefono"), Texto(f, "TELEMP")},
          {QStringLiteral("EtiFax"), Texto(f, "FAX")},
          {QStringLiteral("EtiMail"), Texto(f, "EMAIL")},
          {QStringLiteral("EtiCCC"), cuenta.isEmpty() ? QString() : CCCaIBAN(cuenta, true)}};
}

// Company code 12 looks for "12_L.JPG". An empty code is turned away first, as it would look for a
// file called just "_L.JPG". A folder with that name is not accepted.
QString LogoFichaEmpresa(const QString& Codigo) {
  const TAplicacion* a = ObtenerAplicacion();
  if (!a || Codigo.isEmpty()) return QString();
  const QString logo = QDir(RutaPlataforma(a->RutaDatos)).filePath(Codigo + QStringLiteral("_L.JPG"));
  return QFileInfo(logo).isFile() ? logo : QString();
}

// Reads the lists first and opens the report afterwards, then fills labels, picture and
// observations, and the bands last. Each failure after the report is opened goes through
// ReiniciarInformesRave, so a half-filled report does not stay current.
bool PrepararFichaEmpresa(const TFichaEmpresa& Ficha, TClientDataSet* Actividades, TClientDataSet* Socios) {
  const QString informe = QStringLiteral("FichaEmpresa");
  AbrirMensajeProceso(QStringLiteral("Cargando Datos..."), false);
  // The destructor closes the progress message on every way out, exceptions included.
  struct TCerrar {
    ~TCerrar() { CerrarMensajeProceso(); }
  } cerrar;
  // The two lists the report's bands are connected to.
  std::unique_ptr<TClientDataSet> actividades(CrearTablaMemoria(
      QStringLiteral("FicTempActividades"), QStringLiteral("I_COD*,S20_TIP,S6_EPI,S4_CNAE,S4_CNAE93,S60_NOM")));
  std::unique_ptr<TClientDataSet> socios(
      CrearTablaMemoria(QStringLiteral("FicTempSocios"), QStringLiteral("I_COD*,S20_NIF,S60_NOM")));
  ActualizarMensajeProceso(QStringLiteral("Cargando Actividades..."));
  const QList<QVariantList> filasActividades = FilasActividadesFicha(Actividades);
  ActualizarMensajeProceso(QStringLiteral("Cargando Socios..."));
  const QList<QVariantList> filasSocios = FilasSociosFicha(Socios);
  // Values are placed by position, so the definitions of the temporary tables must list their
  // fields in the same order as FilasActividadesFicha and FilasSociosFicha build their rows.
  const auto llenar = [](TClientDataSet* d, const QList<QVariantList>& Filas) {
    if (!d) return;
    d->Open();
    for (const QVariantList& fila : Filas) {
      d->Append();
      for (int i = 0; i < fila.size() && i < d->FieldDefs().size(); ++i) d->FieldByName(d->FieldDefs().at(i).Name)->setValue(fila.at(i));
      d->Post();
    }
  };
  llenar(actividades.get(), filasActividades);
  llenar(socios.get(), filasSocios);

  // The report has to be processed before ProyectoRaveActual is asked for it. A missing project,
  // report or page all end as a null page below.
  ProcesarInformeRave(0, informe, QString());
  TProyectoInforme* proyecto = ProyectoRaveActual();
  TInformeDefinido* definido = proyecto ? proyecto->Informe(informe) : nullptr;
  TPaginaInforme* pagina = definido ? definido->Pagina(QStringLiteral("Pagina1")) : nullptr;
  if (!pagina) {
    ReiniciarInformesRave();
    return false;
  }
  ProcesarInformeRave(7, QStringLiteral("Eti"), QString());
  const QString logo = LogoFichaEmpresa(Texto(Ficha, "COD"));
  if (!logo.isEmpty()) {
    ProcesarInformeRave(2, QStringLiteral("LOGO"), logo);
  } else {
    // With no logo of its own the company gets the default picture when one is found. The two
    // captions are written in either case, so the box is labelled even without a picture.
    const QString defecto = BuscarSinMayusculas(RaizInformes(), ProgramaInformes() + QStringLiteral("/INFORMES/L.JPG"));
    if (!defecto.isEmpty()) ProcesarInformeRave(2, QStringLiteral("LOGO"), defecto);
    ProcesarInformeRave(1, QStringLiteral("EtiTitLogo"), QStringLiteral("LOGOTIPO"));
    ProcesarInformeRave(1, QStringLiteral("EtiTitLogo2"), QStringLiteral("EMPRESA"));
  }
  for (const auto& [nombre, texto] : EtiquetasFichaEmpresa(Ficha)) ProcesarInformeRave(1, nombre, texto);
  ProcesarInformeRave(11, QStringLiteral("Observaciones"), Ficha.value(QStringLiteral("OBS")).toString());
  // The bands take the rows of the lists, without their numbers.
  const auto conectar = [pagina](const QString& Banda, TClientDataSet* d) {
    TElementoInforme* t = pagina->Elemento(Banda, TTipoElemento::Tabla);
    if (!t) {
      MensajeAviso(QStringLiteral("Error en la tabla '") + Banda + QLatin1Char('\''));
      return false;
    }
    // Rows already in the band are removed first, so the card shows just the rows of this company.
    t->Filas.clear();
    for (d->First(); !d->Eof(); d->Next()) {
      QVariantList fila;
      for (int i = 1; i < d->FieldDefs().size(); ++i) fila << d->FieldByName(d->FieldDefs().at(i).Name)->AsString();
      t->Filas << fila;
    }
    return true;
  };
  // The activity band goes first; when it is missing the partners' band is not tried, so the user
  // sees one message and not two.
  if (!conectar(QStringLiteral("FicTempActividades"), actividades.get()) ||
      !conectar(QStringLiteral("FicTempSocios"), socios.get())) {
    ReiniciarInformesRave();
    return false;
  }
  return true;
}

// Nothing is shown when the preparation fails.
void ImprimirFichaEmpresa(const TFichaEmpresa& Ficha, TClientDataSet* Actividades, TClientDataSet* Socios) {
  if (PrepararFichaEmpresa(Ficha, Actividades, Socios))
    ProcesarInformeRave(4, QStringLiteral("FichaEmpresa"), QString());
}
