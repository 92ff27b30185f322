/*
 * Describes a company's tax example as plain rows and writes them to the open company.
 * FilasEjemploImpuesto200 builds the rows for a given year without touching the database, each
 * with its file, key and fields, so a test can also read them through Fila.
 * EscribirEjemploImpuesto200 sets the company's parameters first and then inserts each row.
 */
#include "support/EjemploImpuesto200.h"

#include "accounting/ParametrosEmpresa.h"
#include "data/InsertarRegistros.h"

QVariantMap TFilaEjemploImpuesto200::Fila() const {
  QVariantMap f = Campos;
  // Keys are put in after the fields, so a key wins over a field of the same name. A key without a
  // value gets an invalid QVariant.
  for (int i = 0; i < Claves.size(); ++i) f.insert(Claves[i], ValoresClave.value(i));
  return f;
}

QList<TFilaEjemploImpuesto200> FilasEjemploImpuesto200(int Ano) {
  const QString ano = QString::number(Ano), anterior = QString::number(Ano - 1);
  QList<TFilaEjemploImpuesto200> l;
  // Shorthand for files with one row per exercise, keyed by the year alone.
  auto anexo = [&](int Fichero, QVariantMap Campos) { l << TFilaEjemploImpuesto200{Fichero, {"EJE"}, {ano}, Campos}; };
  l << TFilaEjemploImpuesto200{20, {"COD"}, {anterior},
                               {{"NOM", QStringLiteral("Año %1").arg(Ano - 1)}, {"INI", (Ano - 1) * 10000 + 101},
                                {"FIN", (Ano - 1) * 10000 + 1231}, {"MON", 2}}};
  // ANT ties this period to the previous one, whose row is built just above.
  l << TFilaEjemploImpuesto200{20, {"COD"}, {ano},
                               {{"NOM", QStringLiteral("Año %1").arg(Ano)}, {"INI", Ano * 10000 + 101},
                                {"FIN", Ano * 10000 + 1231}, {"MON", 2}, {"ANT", anterior}}};
  const struct {
    int Documento, Casilla;
    double Importe;
  } lineas[] = {{5, 3013, 1500}, {4, 21, 200000}, {4, 20, -60000}, {2, 61105, 300}};
  for (const auto& x : lineas)
    l << TFilaEjemploImpuesto200{410, {"EJE", "DOC", "CAS"}, {ano, x.Documento, x.Casilla}, {{"IMP", x.Importe}}};
  QVariantMap ajustes{{"AUM1", 10000.0}};
  // Only 2009 carries this second pair of adjustments; other years have AUM1 alone.
  if (Ano == 2009) {
    ajustes.insert(QStringLiteral("AUM50"), 1000.0);
    ajustes.insert(QStringLiteral("DIS50"), 250.0);
  }
  anexo(143, ajustes);
  anexo(169, {{"RET", 1500.0}, {"PAG1", 5000.0}, {"PAG2", 5000.0}, {"PAG3", 5000.0}});
  // The date falls in the following year: 2009 gives 20100625.
  anexo(456, {{"FORCUE", 1}, {"FIJ", 7.0}, {"NOFIJ", 2.0}, {"FECIMP", (Ano + 1) * 10000 + 625}});
  anexo(166, {{"LIM1", 3000.0}, {"LIM2", 2000.0}, {"DED1", 20000.0}});
  int dat = 0;
  // These rows are keyed by the previous year and numbered from 1. Their amounts are text with a
  // dot for thousands and a comma for decimals, so a reader must parse them.
  for (const auto& [nombre, texto] : {std::pair{"C0645", "50.000,00"}, std::pair{"C0648", "30.000,00"},
                                      std::pair{"C0837", "5.000,00"}, std::pair{"C0931", "2.000,00"}})
    l << TFilaEjemploImpuesto200{140, {"ANO", "DAT"}, {anterior, ++dat}, {{"NOMCAS", nombre}, {"TEX", texto}}};
  auto persona = [&](int Numero, QVariantMap Campos) {
    l << TFilaEjemploImpuesto200{33, {"COD", "NUM"}, {1, Numero}, Campos};
  };
  persona(1, {{"NIF", "11111111H"}, {"NOMCOM", "ADMINISTRADORA PRIMERA"}, {"ADM", "*"}, {"ADMPOD", 0}, {"ADMCES", 0},
              {"PROPAI", "28"}});
  persona(2, {{"NIF", "22222222J"}, {"NOMCOM", "ADMINISTRADOR SEGUNDO"}, {"ADM", "*"}, {"ADMPOD", 0}, {"ADMCES", 0},
              {"ADMNOR", "*"}});
  persona(3, {{"NIF", "B87654321"}, {"NOMCOM", "ADMINISTRACIONES, S.L."}, {"ADM", "*"}, {"ADMPOD", 0},
              {"ADMCES", 0}, {"PERJUR", "*"}, {"PROPAI", "28"}});
  // The two partners' figures agree with each other: 2400 at 40 per cent and 2100 at 35 both come
  // from a total of 6000.
  persona(4, {{"NIF", "33333333P"}, {"NOMCOM", "SOCIA MAYOR"}, {"SOCIO", "*"}, {"SOCADQ", 0}, {"SOCVEN", 0},
              {"SOCPOR", 40.0}, {"SOCNOM", 2400.0}});
  persona(5, {{"NIF", "44444444A"}, {"NOMCOM", "SOCIO MENOR"}, {"SOCIO", "*"}, {"SOCADQ", 0}, {"SOCVEN", 0},
              {"SOCPOR", 35.0}, {"SOCNOM", 2100.0}});
  return l;
}

void ParametrosEjemploImpuesto200() {
  // A reference, so the shared parameters themselves change and stay changed after the call.
  TParametrosActual& p = ParametrosActual();
  p.CIF = QStringLiteral("B12345674");
  p.Nombre = QStringLiteral("EJEMPLO, S.L.");
  p.TipoEmpresa = 1;
  p.TipoPlan = 1;
  // Filled to its 100 positions before one is marked, so index 5, the sixth character, exists.
  p.CaracteristicasSociedades = QString(100, QLatin1Char(' '));
  p.CaracteristicasSociedades[5] = QLatin1Char('*');
  p.CCC = QStringLiteral("21000418450200051332");
  p.ModalidadPagoAEAT = 0;
  p.NombreSecretario = QStringLiteral("SECRETARIA");
  p.NIFSecretario = QStringLiteral("11111111H");
  p.CodigoAdministracion = 28600;
}

bool EscribirEjemploImpuesto200(int Ano) {
  ParametrosEjemploImpuesto200();
  bool todo = true;
  for (const TFilaEjemploImpuesto200& f : FilasEjemploImpuesto200(Ano)) {
    QStringList clave, campos;
    // Keys are passed as text, so a document number 5 goes in as "5", while field values keep
    // their own types.
    for (const QVariant& v : f.ValoresClave) clave << v.toString();
    QVariantList valores;
    // Names and values are appended in the same pass, so each position in one list matches the
    // other.
    for (auto i = f.Campos.cbegin(); i != f.Campos.cend(); ++i) {
      campos << i.key();
      valores << i.value();
    }
    // The insert stands before the && so that it runs even after an earlier failure; the result is
    // true only when all the rows went in.
    todo = InsertarRegistroConCampos(f.Fichero, clave, campos, valores) && todo;
  }
  return todo;
}
