#include "support/SociedadesPrueba.h"

#include <QDir>
#include <QStringList>

#include "platform/db/Firebird.h"
#include "support/BaseDatosPrueba.h"
#include "support/RaizTemporal.h"

namespace {

QList<TFieldDef> Campos(const QStringList& Enteros, const QStringList& Textos, const QStringList& Reales = {}) {
  QList<TFieldDef> c;
  for (const QString& n : Enteros) c << Definicion(n, ftInteger);
  for (const QString& n : Textos) c << Definicion(n, ftString, 60);
  for (const QString& n : Reales) c << Definicion(n, ftFloat);
  return c;
}

}  // namespace

TSociedadesPrueba::TSociedadesPrueba(const TRaizTemporal& Raiz, TMotorBD Motor, const QString& BD) : bd(BD) {
  const QChar y(0x00FF);
  Raiz.Escribir(QStringLiteral("DEVADA/DEVADA.VZK"),
                {QStringLiteral("BD") + BD + QLatin1Char('=') +
                 QStringList{QStringLiteral("Sociedades"), QString(), QString(), QString(), QString(), QString(),
                             QString(), QStringLiteral("2"), QString(), QString(), QString(), QString()}
                     .join(y)});
  if (Motor == mbFirebird) {
    QDir().mkpath(Raiz.Ruta(QStringLiteral("DEVADA/DATOS")));
    const QString fichero = Raiz.Ruta(QStringLiteral("DEVADA/DATOS/") + BD + QStringLiteral(".GDB"));
    CrearBaseFirebirdPrueba(fichero);
    ib = std::make_unique<TIBDatabase>();
    ib->setDatabaseName(fichero);
    ib->Open();
    conexion = ib.get();
  } else {
    const QString carpeta = Raiz.Ruta(QStringLiteral("DEVADA/DATOS/") + BD);
    QDir().mkpath(carpeta);
    conexion = ConexionLocal(carpeta, true);
  }
  auto crear = [&](int f, const QStringList& clave, const QStringList& enteros, const QStringList& textos,
                   const QStringList& reales) {
    conexion->Ejecutar(SentenciaCrearTabla(Motor, Tabla(f), Campos(clave + enteros, textos, reales), clave));
  };
  crear(1, {"COD"}, {}, {"NOM", "NIF", "CARSOC", "CNAE", "VIA"}, {"CAP", "VALNOM"});
  crear(88, {"EMP", "NUM"}, {"FECADQ", "FECVEN", "FECPOD", "FECCES", "FECREP", "FECFIN"},
        {"NIF", "NOM", "PRO", "SOC", "ADM", "REP", "NOTA"}, {"PORPAR", "NOMI"});
  crear(5, {"COD", "LIN"}, {}, {}, {});
  crear(6, {"COD", "LIN"}, {}, {}, {});
  crear(56, {"EJE", "COD"}, {"FECCIE"}, {"OBS1"}, {"FIJ"});
  for (int f : {22, 19, 49, 65, 69}) crear(f, {"EJE", "COD"}, {}, {}, {});
  crear(43, {"EJE", "EMP"}, {}, {}, {"AUM1"});
  for (int f : {23, 31, 20, 25, 26}) crear(f, {"EJE", "EMP", "COD"}, {}, {}, {});
  crear(7, {"EJE", "COD", "LIN"}, {}, {"DES"}, {"IMP"});
  crear(87, {"EJE", "COD", "LIN"}, {}, {}, {});
  crear(30, {"COD", "ANO", "DAT"}, {}, {"TEX", "NOMCAS", "ORIGEN"}, {});
  crear(40, {"COD", "ANO", "DAT"}, {}, {"TEX", "NOMCAS"}, {});
  crear(90, {"COD", "ANO", "DAT"}, {}, {"TEX", "NOMCAS"}, {});
}

TSociedadesPrueba::~TSociedadesPrueba() {
  if (ib) ib->Close();
}

QString TSociedadesPrueba::Tabla(int Fichero) const {
  return bd + QStringLiteral("%1").arg(Fichero, 3, 10, QLatin1Char('0'));
}

void TSociedadesPrueba::Fila(int Fichero, const QVariantMap& Valores) {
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
