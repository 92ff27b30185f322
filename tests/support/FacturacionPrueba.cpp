#include "support/FacturacionPrueba.h"

#include <QDir>
#include <QStringList>

#include "platform/db/Firebird.h"
#include "support/BaseDatosPrueba.h"
#include "support/RaizTemporal.h"

namespace {

struct TTablaFacturacion {
  int Fichero;
  QStringList Enteros, Textos, Reales, Claves;
};

const QList<TTablaFacturacion>& Tablas() {
  static const QList<TTablaFacturacion> t = {
      {1, {"COD", "POS"}, {"FIS", "NIF", "NOM", "DIR", "POB", "PRO", "TEL", "CLIGEN", "CTACON"}, {}, {"COD"}},
      {8, {"COD"}, {"NOM", "CTACON"}, {}, {"COD"}},
      {12,
       {"ANOFAC", "COD", "CLI", "FECHA", "CONDOC"},
       {"SER", "BOR", "MOD", "NOMCLI", "CONEJE", "CONSER", "REM", "COB"},
       {"BASE1", "BASE2", "BASE3", "IVA1", "IVA2", "IVA3", "CUO1", "CUO2", "CUO3", "REC1", "REC2", "REC3", "CREC1",
        "CREC2", "CREC3", "BASRET", "PORRET", "RET", "TBASE", "SUP", "TOTAL"},
       {"ANOFAC", "SER", "COD"}},
      {13, {"ANOFAC", "COD", "LIN"}, {"SER", "DES"}, {"IMP"}, {"ANOFAC", "SER", "COD", "LIN"}},
      {14, {"TIPRET"}, {"COD", "NOM", "SER", "CTA", "DOB"}, {}, {"COD"}},
      {15, {"ANOFAC", "COD", "LIN", "OTR"}, {"SER"}, {"IMP"}, {"ANOFAC", "SER", "COD", "LIN"}},
      {20, {"COD"}, {"NOM", "CONCTA"}, {}, {"COD"}},
      {25, {"COD", "FEC", "BAN", "CONDOC"}, {"BOR", "MOD", "CONEJE", "CONSER"}, {"TOTAL"}, {"COD"}},
      {26, {"COD", "LIN", "FAC", "ANO", "CLI"}, {"SER"}, {"IMP"}, {"COD", "LIN"}},
      {91, {"COD"}, {"CONSER", "CSUP", "CTASUP"}, {}, {"COD"}}};
  return t;
}

// The columns in the order of the key first, as the program's files keep
// them (the servers pair key values with the leading columns).
QList<TFieldDef> Campos(const TTablaFacturacion& t) {
  QList<TFieldDef> c;
  auto tipo = [&](const QString& n) {
    if (t.Enteros.contains(n)) return Definicion(n, ftInteger);
    if (t.Reales.contains(n)) return Definicion(n, ftFloat);
    return Definicion(n, ftString, 60);
  };
  for (const QString& n : t.Claves) c << tipo(n);
  for (const QStringList* l : {&t.Enteros, &t.Textos, &t.Reales})
    for (const QString& n : *l)
      if (!t.Claves.contains(n)) c << tipo(n);
  return c;
}

int Numero(int Fichero) { return Fichero > 5000 ? Fichero - 5000 : Fichero; }

}  // namespace

TFacturacionPrueba::TFacturacionPrueba(const TRaizTemporal& Raiz, TMotorBD Motor, const QString& BD)
    : motor(Motor), bd(BD) {
  const QChar y(0x00FF);
  Raiz.Escribir(QStringLiteral("VZKREC/VZKREC.VZK"),
                {QStringLiteral("BD") + BD + QLatin1Char('=') +
                 QStringList{QStringLiteral("Facturacion"), QString(), QString(), QString(), QString(), QString(),
                             QString(), QStringLiteral("2"), QString(), QString(), QString(), QString()}
                     .join(y)});
  if (Motor == mbFirebird) {
    QDir().mkpath(Raiz.Ruta(QStringLiteral("VZKREC/DATOS")));
    const QString fichero = Raiz.Ruta(QStringLiteral("VZKREC/DATOS/") + BD + QStringLiteral(".GDB"));
    CrearBaseFirebirdPrueba(fichero);
    ib = std::make_unique<TIBDatabase>();
    ib->setDatabaseName(fichero);
    ib->Open();
    conexion = ib.get();
  } else {
    const QString carpeta = Raiz.Ruta(QStringLiteral("VZKREC/DATOS/") + BD);
    QDir().mkpath(carpeta);
    conexion = ConexionLocal(carpeta, true);
  }
  for (const TTablaFacturacion& t : Tablas())
    conexion->Ejecutar(SentenciaCrearTabla(Motor, Tabla(t.Fichero), Campos(t), t.Claves));
}

TFacturacionPrueba::~TFacturacionPrueba() {
  if (ib) ib->Close();
}

QString TFacturacionPrueba::Tabla(int Fichero) const {
  return bd + QStringLiteral("%1").arg(Numero(Fichero), 3, 10, QLatin1Char('0'));
}

void TFacturacionPrueba::Fila(int Fichero, const QVariantMap& Valores) {
  QStringList columnas, marcas;
  QVariantList valores;
  for (auto it = Valores.begin(); it != Valores.end(); ++it) {
    columnas << conexion->CitarIdentificador(it.key());
    marcas << QStringLiteral("?");
    valores << it.value();
  }
  conexion->Ejecutar(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                         .arg(Tabla(Fichero), columnas.join(QLatin1Char(',')), marcas.join(QLatin1Char(','))),
                     valores);
}

QVariant TFacturacionPrueba::Valor(int Fichero, const QString& Columna, const QString& Condicion,
                                   const QVariantList& Valores) {
  const TResultadoSQL r = conexion->EjecutarLectura(QStringLiteral("SELECT %1 FROM %2 WHERE %3")
                                                        .arg(conexion->CitarIdentificador(Columna), Tabla(Fichero),
                                                             Condicion),
                                                    Valores);
  return r.Filas.isEmpty() ? QVariant() : r.Filas.first().value(0);
}

int TFacturacionPrueba::Filas(int Fichero, const QString& Condicion, const QVariantList& Valores) {
  const QString donde = Condicion.isEmpty() ? QString() : QStringLiteral(" WHERE ") + Condicion;
  const TResultadoSQL r =
      conexion->EjecutarLectura(QStringLiteral("SELECT COUNT(*) FROM %1%2").arg(Tabla(Fichero), donde), Valores);
  return r.Filas.isEmpty() ? 0 : r.Filas.first().value(0).toInt();
}

void TFacturacionPrueba::Cliente(int Codigo, const QString& Fiscal, const QString& CuentaContable,
                                 const QString& Generico) {
  Fila(5001, {{"COD", Codigo},
              {"FIS", Fiscal},
              {"NIF", QStringLiteral("B%1").arg(Codigo, 8, 10, QLatin1Char('0'))},
              {"NOM", Fiscal},
              {"DIR", QStringLiteral("Calle Mayor 1")},
              {"POS", 28001},
              {"POB", QStringLiteral("Madrid")},
              {"PRO", QStringLiteral("Madrid")},
              {"TEL", QStringLiteral("910000000")},
              {"CLIGEN", Generico},
              {"CTACON", CuentaContable}});
}

void TFacturacionPrueba::SerieFacturas(const QString& Codigo, const QString& SerieContable, const QString& Cuenta,
                                       int TipoRetencion, const QString& Doble) {
  Fila(5014, {{"COD", Codigo},
              {"NOM", QStringLiteral("Serie ") + Codigo},
              {"SER", SerieContable},
              {"CTA", Cuenta},
              {"DOB", Doble},
              {"TIPRET", TipoRetencion}});
}

void TFacturacionPrueba::Factura(int Ano, const QString& Serie, int Numero, int Cliente, int Fecha, double Base,
                                 double Iva, double Cuota, const QVariantMap& Otros) {
  QVariantMap v{{"ANOFAC", Ano},    {"SER", Serie},  {"COD", Numero}, {"CLI", Cliente},
                {"FECHA", Fecha},   {"BASE1", Base}, {"IVA1", Iva},   {"CUO1", Cuota},
                {"TBASE", Base},    {"SUP", 0.0},    {"RET", 0.0},    {"TOTAL", Base + Cuota},
                {"NOMCLI", QStringLiteral("CLIENTE %1").arg(Cliente)},
                {"CONDOC", 0},      {"BOR", QString()}, {"MOD", QString()}};
  for (auto it = Otros.begin(); it != Otros.end(); ++it) v.insert(it.key(), it.value());
  Fila(5012, v);
}
