#include "Modelo390Comun.h"

#include <QFile>
#include <QTemporaryDir>

#include "tax/data/vat/DisenoXML390.h"
#include "tax/data/FuncionesXML.h"

RegistroModelo390 RegistroPersonaFisica390() {
  RegistroModelo390 r;
  InicializarModelo390(r);
  r.Ejercicio = 2010;
  r.TipodeEmpresa = ModelosPDF_XML::TiposdeEmpresa::tpFisica;
  r.NIF = QStringLiteral("12345678Z");
  r.RazonSocial = QStringLiteral("García");
  r.Apellido2 = QStringLiteral("Pérez");
  r.Telefono = QStringLiteral("91 123 45 67");
  r.Poblacion = QStringLiteral("Móstoles");
  r.FechaEmision = 20110305;
  r.setTextos(1, QStringLiteral("*"));
  r.setTextos(2, QStringLiteral("*"));
  r.setTextos(3, QStringLiteral("123"));
  r.setTextos(4, QStringLiteral("Comercio menor"));
  r.setTextos(10, QStringLiteral("1"));
  r.setTextos(16, QStringLiteral("6521"));
  r.setTextos(5, QStringLiteral("Otra actividad"));
  r.setTextos(11, QStringLiteral("2"));
  r.setTextos(17, QStringLiteral("6599"));
  return r;
}

RegistroModelo390 RegistroEjemploA390() {
  RegistroModelo390 r;
  InicializarModelo390(r);
  r.Ejercicio = 2010;
  r.TipodeEmpresa = ModelosPDF_XML::TiposdeEmpresa::tpJuridica;
  r.NIF = QStringLiteral("B12345674");
  r.RazonSocial = QStringLiteral("Distribuciones Alfa SL");
  r.Telefono = QStringLiteral("915551234");
  r.Poblacion = QStringLiteral("Madrid");
  r.FechaEmision = 20110130;
  r.setTextos(4, QStringLiteral("Comercio al por menor"));
  r.setTextos(10, QStringLiteral("1"));
  r.setTextos(16, QStringLiteral("6151"));
  r.setTextos(25, QStringLiteral("Luis Gómez Ruiz"));
  r.setTextos(26, QStringLiteral("12345678Z"));
  r.setTextos(27, QStringLiteral("Madrid"));
  r.setFechas(1, 20090115);
  const struct {
    int caja;
    double valor;
  } cajas[] = {{527, 200},  {528, 16},   {529, 1100}, {530, 198}, {543, 250}, {544, 45},  {27, 1000}, {28, 180},
               {33, 2550},  {34, 439},   {37, 200},   {38, 2},    {47, 441},  {557, 1400}, {558, 204}, {48, 1400},
               {49, 204},   {581, 250},  {582, 45},   {56, 250},  {57, 45},   {522, 10},  {64, 259},  {65, 182},
               {84, 182},   {85, 50},    {86, 132},   {95, 300},  {97, 30},   {99, 1100}, {103, 500}, {104, 300},
               {102, 200},  {107, 100},  {108, 2000}, {115, 2000}, {116, 2100}};
  for (const auto& c : cajas) r.setImportes(c.caja, c.valor);
  r.setTextos(46, QStringLiteral("Comercio al por menor"));
  r.setTextos(55, QStringLiteral("471"));
  r.setTextos(64, QStringLiteral("G"));
  r.setNumeros(47, 80);
  return r;
}

void PonerValores390(RegistroModelo390& r, const std::vector<TValor390>& Valores) {
  for (const TValor390& v : Valores) {
    if (v.ref > kT390)
      r.setTextos(v.ref - kT390, QString::fromUtf8(v.texto));
    else if (v.ref > kN390)
      r.setNumeros(v.ref - kN390, v.importe);
    else
      r.setImportes(v.ref, v.importe);
  }
}

QByteArray Documento390(const RegistroModelo390& Registro, const TDiseno390& Diseno) {
  QTemporaryDir dir;
  TEscritorXML x;
  if (x.CrearFicheroXML(dir.path(), QStringLiteral("390_EMP1"), false)) return QByteArray();
  EscribirDocumento390(x, Registro, Diseno);
  if (x.CerrarFicheroXML()) return QByteArray();
  QFile f(x.Fichero());
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

QStringList Lineas390(const QByteArray& Bytes) {
  QStringList l = QString::fromUtf8(Bytes).split(QStringLiteral("\r\n"));
  if (!l.isEmpty() && l.last().isEmpty()) l.removeLast();
  return l;
}
