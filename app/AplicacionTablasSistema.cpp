// System reference tables 900 to 950: built in memory, when first opened,
// from the text files of the utilities folder (VZKUTIL/FICHEROS), from the
// utilities web service in hosted mode, or, for the register of companies
// (921), from the programs' settings files.

#include <QDir>
#include <QFile>
#include <QHash>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSet>
#include <QStringDecoder>
#include <functional>
#include <memory>

#include "app/Aplicacion.h"
#include "app/CodigoEmpresa.h"
#include "app/ServiciosWeb.h"
#include "common/Errores.h"
#include "common/FuncionesComunes.h"
#include "common/FuncionesFechas.h"
#include "common/FuncionesNumeros.h"
#include "common/Mensajes.h"
#include "data/Condiciones.h"
#include "data/Configuracion.h"
#include "data/Consultas.h"
#include "data/TablasMemoria.h"
#include "platform/db/ClientDataSet.h"
#include "platform/rtl/FormatoRegional.h"
#include "platform/win/Rutas.h"

namespace {

const QChar kSep(0x00FF);

// A column of a table: name, kind ('I', 'R' or 'S'), key mark, and the
// element of the text line that fills it (-1: none).
struct TColumna {
  QString Nombre;
  QChar Tipo;
  bool Clave = false;
  int Elemento = -1;
  bool TalCual = false;  // a real stored as written, not read and rewritten
};

// A table: its dataset name, columns, text file and separator.
struct TTablaSistema {
  QString Nombre;
  QString Definicion;
  QList<TColumna> Columnas;
  QString FicheroTexto;
  QChar Separador = kSep;
  bool PuntoDecimal = false;
  bool FicheroOpcional = false;
};

// Columns from a definition string, element k filling column k.
QList<TColumna> Columnas(const QString& Definicion) {
  QList<TColumna> cols;
  int k = 0;
  for (const QString& item : Definicion.split(QLatin1Char(','))) {
    TColumna c;
    c.Tipo = item.at(0);
    c.Nombre = item.section(QLatin1Char('_'), 1, 1);
    if (c.Nombre.endsWith(QLatin1Char('*'))) {
      c.Nombre.chop(1);
      c.Clave = true;
    }
    c.Elemento = k++;
    cols.append(c);
  }
  return cols;
}

QString Serie(const QString& Tipo, const QString& Prefijo, int Desde, int Hasta) {
  QStringList items;
  for (int i = Desde; i <= Hasta; ++i) items << Tipo + QLatin1Char('_') + Prefijo + QString::number(i);
  return items.join(QLatin1Char(','));
}

QString Definicion909() {
  return QStringList{QStringLiteral("I_TIP*,I_COD*,S200_NOM,I_CON,S30_COL,S30_CUA,S30_DUR,R_FIJ,I_TIPBON"),
                     Serie("I", "MES", 1, 5), Serie("R", "CON", 1, 5), Serie("R", "ACC", 1, 5),
                     QStringLiteral("I_GRU,I_CODBON,R_CONT1,R_ACCT1,R_FIJ2,R_FIJ3,I_FECFIN,R_PAG1,R_PAG2")}
      .join(QLatin1Char(','));
}

QString DefinicionAnual() {
  return QStringList{QStringLiteral("I_TIP*,I_COD*,S100_NOM,I_CON,S30_COL,S30_CUA,S30_DUR,R_FIJ,I_TIPBON"),
                     Serie("I", "MES", 1, 5), Serie("R", "CON", 1, 6), Serie("R", "ACC", 1, 6),
                     QStringLiteral("R_IT,R_IMS,R_CAM1,R_CAM2,R_CAM3")}
      .join(QLatin1Char(','));
}

QString Definicion916() {
  QStringList d{QStringLiteral("S6_EPI*,S60_NOM"),     Serie("S40", "DESIR", 1, 7), Serie("S15", "UNIIR", 1, 7),
                Serie("S40", "DESIV", 1, 7),           Serie("S15", "UNIIV", 1, 7), QStringLiteral("S1_RE"),
                Serie("S1", "PERIR", 1, 7),            QStringLiteral("S1_MOD,I_CNAE")};
  for (int i = 1; i <= 7; ++i) d << QStringLiteral("I_SUM%11,I_SUM%12").arg(i);
  d << QStringLiteral("I_CORACT");
  return d.join(QLatin1Char(','));
}

QString Definicion917() {
  return QStringList{QStringLiteral("I_ANO*,S6_EPI*"), Serie("R", "IMPIR", 1, 7), Serie("R", "IMPIV", 1, 7),
                     QStringLiteral("R_RED,R_LIM,R_PORTRI,R_PORMIN")}
      .join(QLatin1Char(','));
}

// The table of a number; false when the number has none.
bool DefinicionTabla(const TAplicacion& a, int n, TTablaSistema& t) {
  auto fijar = [&](const char* nombre, const QString& def, const char* fichero, QChar sep) {
    t.Nombre = QLatin1String(nombre);
    t.Definicion = def;
    t.Columnas = Columnas(def);
    t.FicheroTexto = QLatin1String(fichero);
    t.Separador = sep;
  };
  const QChar coma(QLatin1Char(','));
  switch (n) {
    case 901: fijar("Meses", QStringLiteral("I_COD*,S10_NOM"), "", kSep); return true;
    case 904: fijar("Contrata904", QStringLiteral("I_TIP*,I_COD*,S1_CLA,S70_NOM"), "NOMN021.TXT", kSep); return true;
    case 905: fijar("Ocupacion905", QStringLiteral("I_COD*,S100_NOM,I_CNO94"), "NOMN002.TXT", kSep); return true;
    case 907:
      fijar("Conta",
            QStringLiteral("I_TIP*,I_COD*,S60_NOM,S250_CTAS,S1_PYM,S1_SFLABR,S1_SFLPYM,S1_COOABR,S1_COOPYM,"
                           "S60_TIT2,S60_TIT3"),
            "CONN002.TXT", kSep);
      return true;
    case 908: fijar("Nomina", QStringLiteral("I_TIP*,I_COD*,I_GRU,S200_NOM"), "NOMN005.TXT", kSep); return true;
    case 909:
      fijar("Fichero909", Definicion909(), "NOMN019.TXT", kSep);
      t.PuntoDecimal = true;
      return true;
    case 911: fijar("Fichero911", QStringLiteral("I_COD*,S40_NOM"), "FICN008.TXT", coma); return true;
    case 912:
      fijar("Fichero912", QStringLiteral("I_COD*,S30_NOM,S2_PAIFIS,S1_PARA,S1_EUR"), "FICN009.TXT", coma);
      return true;
    case 913: fijar("Fichero913", QStringLiteral("I_COD*,S40_NOM"), "FICN010.TXT", coma); return true;
    case 914: fijar("Fichero914", QStringLiteral("I_COD*,S40_NOM"), "FICN011.TXT", coma); return true;
    case 916: {
      fijar("Fichero916", Definicion916(), "ESTN012.TXT", kSep);
      // Element 0 is not read: EPI is element 1, and so on.
      for (TColumna& c : t.Columnas) c.Elemento += 1;
      return true;
    }
    case 917:
      fijar("Fichero917", Definicion917(), "ESTN013.TXT", kSep);
      t.Columnas[2].TalCual = true;
      t.PuntoDecimal = true;
      return true;
    case 918: {
      fijar("Fichero918", QStringLiteral("I_TIPACT*,S6_EPI*,S60_NOM,I_CNAE,S1_MOD"), "FICN012.TXT", kSep);
      t.Columnas[3].Elemento = 40;
      t.Columnas[4].Elemento = 39;
      return true;
    }
    case 919: fijar("Fichero919", QStringLiteral("I_TIP*,I_COD*,S50_NOM,I_PRO"), "FICN018.TXT", coma); return true;
    case 920: fijar("TiposVia", QStringLiteral("I_TIP*,S5_COD*,S50_NOM"), "FICN015.TXT", coma); return true;
    case 921:
      fijar("BasesdeDatos",
            QStringLiteral("I_PRG*,S6_DAT*,S40_EMP,S40_DIR,I_POS,S30_POB,S25_PRO,S14_CIF,S6_CON,I_MON,S150_USU,"
                           "S1_EST,I_ANOREN,S1_BAJ"),
            "", kSep);
      return true;
    case 922:
      fijar("TablaCNAE", QStringLiteral("I_ANO*,S5_COD*,S100_NOM,R_IT,R_IMS"), "NOMN016.TXT", kSep);
      t.PuntoDecimal = true;
      return true;
    case 923: {
      const char* fichero = a.Aplicacion == QLatin1String("DUVUVU")   ? "NOMN022.TXT"
                            : a.Aplicacion == QLatin1String("DUVURO") ? "CONN005.TXT"
                            : a.Aplicacion == QLatin1String("VZKEST") ? "ESTN014.TXT"
                                                                        : "FICN013.TXT";
      fijar("Fichero923", QStringLiteral("I_TIP*,I_ANO*,I_LIN*,I_FEC,S100_NOM,I_TIPO,I_MOD"), fichero, kSep);
      return true;
    }
    default:
      break;
  }
  if (n >= 926 && n <= 936) {
    const int ano = n == 926 ? 2000 : n + 1080;
    const QString fichero = n == 926 ? QStringLiteral("NOMN014.TXT") : QStringLiteral("NOMN%1.TXT").arg(ano);
    t.Nombre = QStringLiteral("Fichero%1").arg(n);
    t.Definicion = DefinicionAnual();
    t.Columnas = Columnas(t.Definicion);
    t.FicheroTexto = fichero;
    t.Separador = coma;
    t.PuntoDecimal = true;
    t.FicheroOpcional = true;
    return true;
  }
  return false;
}

// The decimal separator is "." while a table of amounts is built; the
// previous one comes back whatever happens.
class TPuntoDecimal {
 public:
  explicit TPuntoDecimal(bool Activo) : activo(Activo), anterior(FormatoRegional().SeparadorDecimal) {
    if (activo) FormatoRegional().SeparadorDecimal = QLatin1Char('.');
  }
  ~TPuntoDecimal() {
    if (activo) FormatoRegional().SeparadorDecimal = anterior;
  }
  TPuntoDecimal(const TPuntoDecimal&) = delete;
  TPuntoDecimal& operator=(const TPuntoDecimal&) = delete;

 private:
  bool activo;
  QChar anterior;
};

// A value as the value lists carry it, by the column's kind.
QString TextoSegunTipo(const TColumna& c, const QString& texto) {
  if (c.TalCual) return texto;
  if (c.Tipo == QLatin1Char('I')) return QString::number(TextoAEntero(texto.trimmed()));
  if (c.Tipo == QLatin1Char('R')) return TextoGeneral(TextoAReal(texto.trimmed()), 15);
  return texto;
}

// Adds the row with the key and sets the other columns (a repeated key
// keeps the later line's values).
void GrabarFila(TClientDataSet* d, const TTablaSistema& t, const QStringList& valores) {
  QStringList clave, otros, nombres;
  for (int i = 0; i < t.Columnas.size(); ++i) {
    const TColumna& c = t.Columnas.at(i);
    if (c.Clave)
      clave << valores.at(i);
    else {
      nombres << c.Nombre;
      otros << valores.at(i);
    }
  }
  const QString textoClave = clave.join(kSep);
  if (!InsertarRegistroConsulta(d, textoClave))
    throw ErrorBaseDatos(QStringLiteral("Error al Grabar el Campo ") + t.Nombre);
  if (!nombres.isEmpty() && !ModificarCampos(d, textoClave, nombres.join(QLatin1Char(',')), otros.join(kSep)))
    throw ErrorBaseDatos(QStringLiteral("Error al Grabar el Campo ") + t.Nombre);
}

// The file below its folder, its name found without regard to case.
QString LocalizarFichero(const QString& ruta) {
  if (QFileInfo::exists(ruta)) return ruta;
  const QFileInfo fi(ruta);
  const QDir dir(fi.absolutePath());
  for (const QString& n : dir.entryList(QDir::Files))
    if (n.compare(fi.fileName(), Qt::CaseInsensitive) == 0) return dir.filePath(n);
  return QString();
}

void LeerTexto(const TAplicacion& a, TClientDataSet* d, const TTablaSistema& t) {
  const QString ruta = RutaPlataforma(a.DiscoPrograma + a.RutaRaiz + QStringLiteral("\\VZKUTIL\\FICHEROS\\") +
                                      t.FicheroTexto);
  const QString fichero = LocalizarFichero(ruta);
  if (fichero.isEmpty()) {
    if (t.FicheroOpcional) return;
    throw ErrorFichero(QStringLiteral("No se puede abrir el fichero ") + ruta);
  }
  QFile f(fichero);
  if (!f.open(QIODevice::ReadOnly)) throw ErrorFichero(QStringLiteral("No se puede abrir el fichero ") + ruta);
  QString texto = QString::fromUtf8(f.readAll());
  if (texto.startsWith(QChar(0xFEFF))) texto.remove(0, 1);
  for (QString linea : texto.split(QLatin1Char('\n'))) {
    if (linea.endsWith(QLatin1Char('\r'))) linea.chop(1);
    // Blank lines and the shipped files' comment lines ("#", where the
    // facts come from) hold no record.
    if (linea.trimmed().isEmpty() || linea.startsWith(QLatin1Char('#'))) continue;
    // The line is cut once; each column takes its element (none past the
    // last one).
    const QStringList partes = linea.split(t.Separador);
    QStringList valores;
    valores.reserve(t.Columnas.size());
    for (const TColumna& c : t.Columnas)
      valores << TextoSegunTipo(c, c.Elemento < 0 ? QString() : partes.value(c.Elemento));
    GrabarFila(d, t, valores);
  }
}

// The web record's field that carries a column.
QString CampoWeb(int n, const QString& columna) {
  if (n == 923) {
    static const QHash<QString, QString> m = {{"TIP", "Tipo"},   {"ANO", "Ano"},     {"LIN", "Linea"},
                                              {"FEC", "Fecha"},  {"NOM", "Nombre"},  {"TIPO", "Tipo2"},
                                              {"MOD", "Modulo"}};
    return m.value(columna, columna);
  }
  if (n == 918) return columna == QLatin1String("MOD") ? QStringLiteral("MOD_") : columna;
  if (n == 916) return columna;
  if (columna == QLatin1String("TIP")) return QStringLiteral("Tipo");
  if (columna == QLatin1String("COD")) return QStringLiteral("Codigo");
  if (columna == QLatin1String("NOM")) return QStringLiteral("Nombre");
  if (columna == QLatin1String("ANO")) return QStringLiteral("Ano");
  if (n == 904 && columna == QLatin1String("CLA")) return QStringLiteral("Clave");
  if (n == 905 && columna == QLatin1String("CNO94")) return QStringLiteral("Cno94");
  if (n == 908 && columna == QLatin1String("GRU")) return QStringLiteral("Grupo");
  if (n == 917 && columna == QLatin1String("EPI")) return QStringLiteral("Epigrafe");
  return columna;
}

QList<RegistroUtiles> RegistrosWeb(const TAplicacion& a, int n) {
  auto s = ObtenerServicioUtiles(false, a.UrlServicioEstructuraUtiles);
  switch (n) {
    case 904: return s->GetContratos();
    case 905: return s->GetCodigosOcupacion();
    case 907: return s->GetDatosContables();
    case 908: return s->GetDatosPartesAccidente();
    case 909: return s->GetDatosFichero909();
    case 911: return s->GetDatosFichero911();
    case 912: return s->GetDatosFichero912();
    case 913: return s->GetDatosFichero913();
    case 914: return s->GetDatosFichero914();
    case 916: return s->GetDatosActividadesByTipoActividad(1, 1);
    case 917: return s->GetDatosEstimaciones();
    case 918: return s->GetDatosActividades();
    case 919: return s->GetDatosFichero919();
    case 920: return s->GetTiposDeVia();
    case 922: return s->GetTablasCNAE();
    case 923: return s->GetDatosFichero923(a.Aplicacion, 0, 0);
    default: return s->GetDatosAnuales(n == 926 ? 2000 : n + 1080);
  }
}

void LeerWeb(const TAplicacion& a, int n, TClientDataSet* d, const TTablaSistema& t) {
  for (const RegistroUtiles& r : RegistrosWeb(a, n)) {
    QStringList valores;
    for (const TColumna& c : t.Columnas) {
      if (n == 916 && c.Nombre == QLatin1String("MOD")) {
        valores << QString();
        continue;
      }
      // Records whose elements carry the column's own name (914, 919) are
      // read by it.
      const QString campo = CampoWeb(n, c.Nombre);
      const QVariant v = r.contains(campo) ? r.value(campo) : r.value(c.Nombre);
      if (c.Tipo == QLatin1Char('I'))
        valores << QString::number(v.typeId() == QMetaType::QString ? TextoAEntero(v.toString().trimmed())
                                                                     : v.toLongLong());
      else if (c.Tipo == QLatin1Char('R'))
        valores << TextoGeneral(v.typeId() == QMetaType::QString ? DecimalXSAReal(v.toString().trimmed())
                                                                  : v.toDouble(),
                                15);
      else
        valores << v.toString().trimmed();
    }
    GrabarFila(d, t, valores);
  }
}

// Company file 11 of the payroll program: the special calendars of 909.
void FilasCalendarios(TClientDataSet* d, const TTablaSistema& t) {
  const TConsultaAbierta c(AbrirConsulta(11, QStringLiteral("COD"), QStringLiteral("COD,NOM"), 0,
                                         TCadenaFiltro(Menor(QStringLiteral("COD"), 1000))));
  if (!c) return;
  auto fila = [&](qlonglong cod, const QString& nom) {
    QStringList valores;
    for (const TColumna& col : t.Columnas) {
      if (col.Nombre == QLatin1String("TIP")) valores << QStringLiteral("17");
      else if (col.Nombre == QLatin1String("COD") || col.Nombre == QLatin1String("CON")) valores << QString::number(cod);
      else if (col.Nombre == QLatin1String("NOM")) valores << nom;
      else valores << TextoSegunTipo(col, QString());
    }
    GrabarFila(d, t, valores);
  };
  c->First();
  if (!c->Eof()) fila(0, QStringLiteral("Calendarios laborales especiales_____________"));
  while (!c->Eof()) {
    fila(c->FieldByName(QStringLiteral("COD"))->AsInteger(), c->FieldByName(QStringLiteral("NOM"))->AsString());
    c->Next();
  }
}

bool CodigoCarpeta(const QString& c) {
  static const QRegularExpression r(QStringLiteral("^[A-Z][A-Z0-9]{0,9}$"));
  return r.match(c).hasMatch();
}

// A company of a program's settings: listed for the current user?
bool AccesoUsuario(int NumeroUsuario, const QString& Usu) {
  if (NumeroUsuario < 1) return true;
  const QStringList items = Usu.split(QLatin1Char('_'));
  if (items.size() < 2 && TextoAEntero(Usu.trimmed()) == 0) return true;
  for (const QString& i : items)
    if (TextoAEntero(i.trimmed()) == NumeroUsuario && !i.trimmed().isEmpty()) return true;
  return false;
}

// The running program's company registry, line by line. A damaged line
// (not UTF-8, holding a NUL, or a company entry whose code is not a valid
// one) is skipped and named in one message, told once for the same damage;
// every sound line is read. Nothing is rewritten. A registry with no sound
// key line (empty, random bytes), or with damaged lines and no sound
// company left, cannot be read at all: it throws with the file's name.
QStringList LineasRegistroEmpresas(const QString& Fichero) {
  QFile f(Fichero);
  if (!f.open(QIODevice::ReadOnly))
    throw ErrorFichero(QStringLiteral("No se puede leer el fichero de empresas ") + Fichero);
  const QByteArray bytes = f.readAll();
  if (f.error() != QFileDevice::NoError)
    throw ErrorFichero(QStringLiteral("No se puede leer el fichero de empresas ") + Fichero);
  QList<QByteArray> crudas = bytes.split('\n');
  // The end of the last line leaves nothing after it.
  if (!crudas.isEmpty() && crudas.last().isEmpty()) crudas.removeLast();
  QStringList sanas;
  QStringList danadas;
  bool hayClaves = false;
  bool hayEmpresas = false;
  for (int i = 0; i < crudas.size(); ++i) {
    QByteArray cruda = crudas.at(i);
    if (cruda.endsWith('\r')) cruda.chop(1);
    if (cruda.trimmed().isEmpty()) continue;
    // Stateless: a sequence cut at the end of the line is an error too.
    QStringDecoder utf8(QStringDecoder::Utf8, QStringConverter::Flag::Stateless);
    const QString linea = utf8.decode(cruda);
    const qsizetype igual = linea.indexOf(QLatin1Char('='));
    const QString clave = igual < 0 ? linea : linea.left(igual);
    const bool empresa = clave.startsWith(QLatin1String("BD"));
    if (utf8.hasError() || cruda.contains('\0') || (empresa && !CodigoEmpresaValido(clave.mid(2)))) {
      danadas << QString::number(i + 1);
      continue;
    }
    if (igual > 0 && !clave.trimmed().isEmpty()) hayClaves = true;
    if (empresa) hayEmpresas = true;
    sanas << linea;
  }
  if (!hayClaves || (!danadas.isEmpty() && !hayEmpresas))
    throw ErrorFichero(QStringLiteral("El fichero de empresas no es válido: ") + Fichero);
  if (!danadas.isEmpty()) {
    const QString aviso = QStringLiteral("El fichero de empresas ") + Fichero +
                          QStringLiteral(" tiene líneas dañadas, que no se leen: ") + danadas.join(QStringLiteral(", "));
    static QSet<QString> avisados;
    if (!avisados.contains(aviso)) {
      avisados.insert(aviso);
      MensajeAviso(aviso);
    }
  }
  return sanas;
}

void LeerRegistroEmpresas(const TAplicacion& a, TClientDataSet* d, const TTablaSistema& t) {
  auto programa = [&](int p, const QString& codigo) {
    if (!CodigoCarpeta(codigo)) return;
    const QString fichero = RutaPlataforma(a.DiscoPrograma + a.RutaRaiz + QStringLiteral("\\") + codigo +
                                           QStringLiteral("\\") + codigo + QStringLiteral(".VZK"));
    if (!QFileInfo::exists(fichero)) return;
    const QStringList lineas = codigo == a.Aplicacion
                                   ? LineasRegistroEmpresas(fichero)
                                   : LeerFicheroConfiguracionActual(codigo, QStringLiteral("@BD"), QString());
    for (const QString& linea : lineas) {
      const QString clave = ClaveLinea(linea);
      if (!clave.startsWith(QLatin1String("BD"))) continue;
      const QString empresa = clave.mid(2);
      // The code names folders and tables: another one is not listed.
      if (!CodigoEmpresaValido(empresa)) continue;
      const QString valor = ValorLinea(linea);
      if (!AccesoUsuario(a.NumeroUsuario, Elemento(valor, kSep, 8))) continue;
      QStringList valores{QString::number(p), empresa};
      for (int i = 0; i < 12; ++i) valores << TextoSegunTipo(t.Columnas.at(i + 2), Elemento(valor, kSep, i));
      GrabarFila(d, t, valores);
    }
  };
  for (int p = 1; p <= a.NumeroAplicaciones && p <= 100; ++p) {
    programa(p, a.Aplicaciones[p]);
    const TArreglo<QString, 1, 40>* variantes = nullptr;
    int cuantas = 0;
    if (p == 2) variantes = &a.SubAplicaciones2, cuantas = a.NumeroSubAplicaciones2;
    if (p == 3) variantes = &a.SubAplicaciones3, cuantas = a.NumeroSubAplicaciones3;
    if (p == 7) variantes = &a.SubAplicaciones7, cuantas = a.NumeroSubAplicaciones7;
    if (p == 21) variantes = &a.SubAplicaciones21, cuantas = a.NumeroSubAplicaciones21;
    for (int v = 1; variantes && v <= cuantas && v <= 40; ++v) programa(p, (*variantes)[v]);
  }
}

}  // namespace

TClientDataSet* TAplicacion::ConstruirFichero900(int NumeroFichero) {
  const int n = NumeroFichero;
  TTablaSistema t;
  if (!DefinicionTabla(*this, n, t)) return nullptr;
  std::unique_ptr<TClientDataSet> tabla(CrearTablaMemoria(t.Nombre, t.Definicion));
  TClientDataSet* d = tabla.get();
  TPuntoDecimal punto(t.PuntoDecimal);
  d->Open();
  if (n == 901) {
    for (int m = 1; m <= 12; ++m)
      GrabarFila(d, t, {QString::number(m), NombreMes(m, false)});
  } else if (n == 921) {
    LeerRegistroEmpresas(*this, d, t);
  } else if (VersionRemota) {
    LeerWeb(*this, n, d, t);
  } else {
    LeerTexto(*this, d, t);
  }
  if (n == 909 && Aplicacion == QLatin1String("DUVUVU")) FilasCalendarios(d, t);
  d->Close();
  return tabla.release();
}
