#include "support/NominasPrueba.h"

#include <QDir>
#include <QStringList>

#include "platform/db/Firebird.h"
#include "support/BaseDatosPrueba.h"
#include "support/RaizTemporal.h"

namespace {

QList<TFieldDef> Campos(const QStringList& Enteros, const QStringList& Textos, const QStringList& Reales = {},
                        int Ancho = 10) {
  QList<TFieldDef> c;
  for (const QString& n : Enteros) c << Definicion(n, ftInteger);
  for (const QString& n : Textos) c << Definicion(n, ftString, Ancho);
  for (const QString& n : Reales) c << Definicion(n, ftFloat);
  return c;
}

}  // namespace

TNominasPrueba::TNominasPrueba(const TRaizTemporal& Raiz, TMotorBD Motor, const QString& BD) : bd(BD) {
  const QChar y(0x00FF);
  Raiz.Escribir(QStringLiteral("DUVUVU/DUVUVU.VZK"),
                {QStringLiteral("BD") + BD + QLatin1Char('=') +
                 QStringList{QStringLiteral("Nominas"), QString(), QString(), QString(), QString(), QString(),
                             QString(), QStringLiteral("2"), QString(), QString(), QString(), QString()}
                     .join(y)});
  if (Motor == mbFirebird) {
    QDir().mkpath(Raiz.Ruta(QStringLiteral("DUVUVU/DATOS")));
    const QString fichero = Raiz.Ruta(QStringLiteral("DUVUVU/DATOS/") + BD + QStringLiteral(".GDB"));
    CrearBaseFirebirdPrueba(fichero);
    ib = std::make_unique<TIBDatabase>();
    ib->setDatabaseName(fichero);
    ib->Open();
    conexion = ib.get();
  } else {
    const QString carpeta = Raiz.Ruta(QStringLiteral("DUVUVU/DATOS/") + BD);
    QDir().mkpath(carpeta);
    conexion = ConexionLocal(carpeta, true);
  }
  conexion->Ejecutar(SentenciaCrearTabla(Motor, Tabla(8), Campos({"COD"}, {"NOM", "SEG"}), {"COD"}));
  conexion->Ejecutar(
      SentenciaCrearTabla(Motor, Tabla(13), Campos({"EMP", "COD", "TIPMIN", "SEX", "NUMCTA"}, {"NOM", "AUT"}),
                          {"EMP", "COD"}));
  conexion->Ejecutar(SentenciaCrearTabla(Motor, Tabla(25), Campos({"EMP", "COD", "NUM", "ALT", "FIN", "CON"}, {},
                                                                  {QStringLiteral("PORTIE")}),
                                         {"EMP", "COD", "NUM"}));
  // The files of the payroll posting.
  conexion->Ejecutar(SentenciaCrearTabla(Motor, Tabla(2), Campos({"COD", "TIPEXE"}, {}), {"COD"}));
  conexion->Ejecutar(SentenciaCrearTabla(
      Motor, Tabla(18), Campos({"ANO", "MES", "EMP", "TRA", "CTR"}, {}, {"DEV", "BASIRP", "CUOIRP", "SEGTRA", "SEGEMP", "LIQ", "DED"}),
      {"ANO", "MES", "EMP", "TRA", "CTR"}));
  conexion->Ejecutar(SentenciaCrearTabla(Motor, Tabla(19), Campos({"ANO", "MES", "EMP", "TRA", "CTR", "CONCEP"}, {}, {"TOT"}),
                                         {"ANO", "MES", "EMP", "TRA", "CTR", "CONCEP"}));
  conexion->Ejecutar(SentenciaCrearTabla(Motor, Tabla(40), Campos({"COD", "CONSIN", "CONANT"}, {}), {"COD"}));
  conexion->Ejecutar(SentenciaCrearTabla(Motor, Tabla(43), Campos({"EMP", "CEN", "SUB"}, {"GRU", "TAB"}), {"EMP", "CEN"}));
  conexion->Ejecutar(SentenciaCrearTabla(Motor, Tabla(100), Campos({"ANO", "COD", "EMP", "FEC"}, {"NOM"}), {"ANO", "COD"}));
  conexion->Ejecutar(SentenciaCrearTabla(Motor, Tabla(440), Campos({"EMP", "COD", "CTR", "CEN"}, {}, {"POR"}),
                                         {"EMP", "COD", "CTR", "CEN"}));
  // The files of the withholdings passed to the payroll program.
  QStringList retenciones;
  for (int m = 1; m <= 12; ++m) retenciones << QStringLiteral("RETR%1").arg(m) << QStringLiteral("RETE%1").arg(m);
  for (int t = 1; t <= 4; ++t) retenciones << QStringLiteral("RETRT%1").arg(t) << QStringLiteral("RETET%1").arg(t);
  retenciones << QStringLiteral("RETRTO") << QStringLiteral("RETETO");
  conexion->Ejecutar(SentenciaCrearTabla(Motor, Tabla(9), Campos({"EMP"}, {"NOM"}, {}, 60), {"EMP"}));
  conexion->Ejecutar(SentenciaCrearTabla(
      Motor, Tabla(27),
      Campos({"EMP", "COD", "POS", "SUB"}, {"NOM", "DIR", "POB", "PRO", "TEL", "NIF", "CLA"}, {"PORIRP"}, 60),
      {"EMP", "COD"}));
  conexion->Ejecutar(SentenciaCrearTabla(Motor, Tabla(28), Campos({"EMP", "COD", "ANO"}, {"CLA"}, retenciones, 60),
                                         {"EMP", "COD", "ANO"}));
}

void TNominasPrueba::Fila(int Fichero, const QVariantMap& Valores) {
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

TNominasPrueba::~TNominasPrueba() {
  if (ib) ib->Close();
}

QString TNominasPrueba::Tabla(int Fichero) const {
  return bd + QStringLiteral("%1").arg(Fichero, 3, 10, QLatin1Char('0'));
}

void TNominasPrueba::TipoContrato(int Codigo, const QString& Seguridad) {
  conexion->Ejecutar(QStringLiteral("INSERT INTO %1 (COD, NOM, SEG) VALUES (?, 'TIPO', ?)").arg(Tabla(8)),
                     {Codigo, Seguridad});
}

void TNominasPrueba::Empleado(int Empresa, int Codigo, int Minusvalia, int Sexo, const QString& Autonomo) {
  conexion->Ejecutar(
      QStringLiteral("INSERT INTO %1 (EMP, COD, TIPMIN, SEX, NOM, AUT) VALUES (?, ?, ?, ?, 'EMPLEADO', ?)")
          .arg(Tabla(13)),
      {Empresa, Codigo, Minusvalia, Sexo, Autonomo});
}

void TNominasPrueba::Contrato(int Empresa, int Codigo, int Numero, int Alta, int Fin, int Tipo, double Peso) {
  conexion->Ejecutar(
      QStringLiteral("INSERT INTO %1 (EMP, COD, NUM, ALT, FIN, CON, PORTIE) VALUES (?, ?, ?, ?, ?, ?, ?)")
          .arg(Tabla(25)),
      {Empresa, Codigo, Numero, Alta, Fin, Tipo, Peso});
}
