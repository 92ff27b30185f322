#include "recordbar/BotonesBarra.h"

#include <utility>

#include "app/Aplicacion.h"
#include "common/FuncionesComunes.h"
#include "common/FuncionesNumeros.h"
#include "data/Condiciones.h"
#include "data/Consultas.h"
#include "platform/db/ClientDataSet.h"

QStringList DescripcionBotones(const QStringList& Estandar, const QStringList& Funciones, const QString& Relleno) {
  QStringList l = Estandar;
  while (l.size() < 20) l.append(QString());
  l << Funciones;
  while (l.size() < 36) l.append(Relleno);
  return l;
}

QStringList BotonesFunciones(const QStringList& Funciones, const QString& Relleno) {
  return DescripcionBotones({QStringLiteral("0*"), QStringLiteral("0*"), QStringLiteral("0*"), QStringLiteral("0*")},
                            Funciones, Relleno);
}

QStringList FuncionesListado() {
  return {QStringLiteral("BAR5*Listado por Pantalla"), QStringLiteral("BAR4*Listado por Impresora"),
          QStringLiteral("BAR6*Generación de Fichero PDF"), QStringLiteral("BAR17*Generación de Fichero Excel"),
          QStringLiteral("BAR29*Envío por Correo Electrónico")};
}

QString LineaBotones(const QStringList& Botones, int Linea) {
  return Linea >= 0 && Linea < Botones.size() ? Botones.at(Linea) : QString();
}

int NumeroBotonLinea(const QString& Linea) {
  return static_cast<int>(TextoAEntero(Elemento(Linea, QLatin1Char('*'), 0)));
}

TDescripcionBoton DescripcionBoton(const QStringList& Botones, int Numero, bool OpenOffice) {
  TDescripcionBoton d;
  const QString linea = LineaBotones(Botones, Numero + 19);
  const qsizetype estrella = linea.indexOf(QLatin1Char('*'));
  if (estrella <= 0) return d;
  d.Existe = true;
  d.Icono = linea.left(estrella);
  d.Hint = linea.mid(estrella + 1);
  if (OpenOffice && (d.Icono == QLatin1String("BAR17") || d.Icono == QLatin1String("Excel"))) {
    d.Icono = QStringLiteral("BAR44");
    d.Hint = QStringLiteral("Generación de fichero OpenOffice");
  }
  return d;
}

QString HintBoton(const QString& Hint, int Numero, bool Maestro) {
  if (Maestro && Numero >= 1 && Numero <= 12) return Hint + QStringLiteral(" (F") + QString::number(Numero) + QLatin1Char(')');
  return Hint;
}

QString RecursoDeIcono(const QString& Icono) {
  static const std::pair<const char*, int> kTabla[] = {
      {"Borrado", 2},    {"Nuevo", 3},      {"Listado", 4},     {"Pantalla", 5},   {"Adobe", 6},
      {"XML", 7},        {"Proceso", 8},    {"Anterior", 9},    {"Siguiente", 10}, {"Abajo", 11},
      {"Lupa", 12},      {"Arriba", 13},    {"Word", 14},       {"Diskette", 15},  {"Stop", 16},
      {"Excel", 17},     {"Pagina1", 18},   {"Pagina2", 19},    {"Pagina12", 20},  {"Aeat", 21},
      {"INEM", 22},      {"Explorer", 23},  {"Programas", 25},  {"Winzip", 26},    {"Accesos", 27},
      {"Derechos", 28},  {"Mail", 29},      {"Documento", 30},  {"Etiquetas", 31}, {"Consulta", 32},
      {"SistemaRED", 33}, {"@2", 34},       {"SPEE", 35},       {"Ayuda", 36},     {"Tools", 37},
  };
  if (Icono.startsWith(QLatin1String("BAR"))) return Icono;
  for (const auto& [nombre, numero] : kTabla) {
    if (Icono == QLatin1String(nombre)) return QStringLiteral("BAR") + QString::number(numero);
  }
  return {};
}

TConsultaDerechos& ConsultaDerechos() {
  static TConsultaDerechos consulta = ConsultaDerechosFichero;
  return consulta;
}

TCadenaFiltro FiltroDerechos(int Usuario, const QString& Programa, int Fichero) {
  TCadenaFiltro filtro;
  filtro << Igual(QStringLiteral("USU"), Usuario) << Igual(QStringLiteral("PRO"), Programa)
         << Igual(QStringLiteral("FIC"), Fichero);
  return filtro;
}

TClientDataSet* ConsultaDerechosFichero(int Usuario, const QString& Programa, int Fichero) {
  return AbrirConsulta(45013, QStringLiteral("FIC"), QStringLiteral("GRA,BOR"), 0,
                       FiltroDerechos(Usuario, Programa, Fichero));
}

TDerechosFichero LeerDerechosFichero(const TAplicacion& App, int Fichero) {
  TDerechosFichero d;
  if (Fichero == 0 || App.NumeroUsuario < 0 || !App.HayVZKComun) return d;
  TDerechosFichero prohibido;
  prohibido.NoGrabar = prohibido.NoBorrar = true;
  try {
    const TConsultaDerechos& leer = ConsultaDerechos();
    const TConsultaAbierta consulta(leer ? leer(App.NumeroUsuario, App.Aplicacion, Fichero) : nullptr);
    if (!consulta) return prohibido;
    if (!consulta->IsEmpty()) {
      consulta->First();
      TField* gra = consulta->FindField(QStringLiteral("GRA"));
      TField* bor = consulta->FindField(QStringLiteral("BOR"));
      d.NoGrabar = gra && gra->AsString().trimmed() == QLatin1String("*");
      d.NoBorrar = bor && bor->AsString().trimmed() == QLatin1String("*");
    }
  } catch (...) {
    // Rights that cannot be read are no rights at all.
    return prohibido;
  }
  return d;
}
