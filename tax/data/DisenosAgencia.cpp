#include "tax/data/DisenosAgencia.h"

#include "common/DisenoRegistro.h"
#include "tax/data/withholding/Modelo110.h"
#include "tax/data/withholding/Modelo115.h"
#include "tax/data/withholding/Modelo123.h"
#include "tax/data/withholding/Modelo130.h"
#include "tax/data/corporate/Modelo202.h"
#include "tax/data/vat/Modelo303.h"
#include "tax/data/withholding/Modelo180.h"
#include "tax/data/withholding/Modelo190.h"
#include "tax/data/withholding/Modelo193.h"
#include "tax/data/vat/Modelo340.h"
#include "tax/data/informative/Modelo347.h"
#include "tax/data/informative/Modelo349.h"
#include "tax/data/batch/ModeloNRC.h"
#include "tax/data/batch/SolicitudesNRC.h"

std::vector<const TDiseno*> DisenosRegistrados() {
  std::vector<const TDiseno*> disenos{&Diseno303_2013(),         &Diseno303Cabecera2014(),  &Diseno303Cabecera2015(),
          &Diseno303Pagina01_2014(), &Diseno303Pagina01_2015(), &Diseno303Pagina02_2014(),
          &Diseno303Pagina02_2015(), &Diseno303Pagina03_2014(), &Diseno303Pagina03_2015(),
          &Diseno303Cierre(),        &DisenoNRC()};
  for (const TDiseno* d : Disenos347()) disenos.push_back(d);
  for (const TDiseno* d : Disenos349()) disenos.push_back(d);
  for (const TDiseno* d : {&Diseno110_2006(), &Diseno110_2007(), &Diseno111_2010(), &Diseno111_2011()})
    disenos.push_back(d);
  for (const TDiseno* d : {&Diseno115(), &Diseno115Cabecera2015(), &Diseno115Pagina01_2015(), &Diseno115Cierre2015(),
                           &Diseno123_2007(), &Diseno123_2008(), &Diseno123Cabecera2015(), &Diseno123Pagina01_2015(),
                           &Diseno123Cierre2015()})
    disenos.push_back(d);
  for (const TDiseno* d : {&Diseno130_2006(), &Diseno130_2007(), &Diseno130_2008(), &Diseno130_2009(),
                           &Diseno202_2009(), &Diseno202_2010(), &Diseno202Pagina01_2012(), &Diseno202Pagina02_2012(),
                           &Diseno202Pagina01_2013(), &Diseno202Pagina02_2013()})
    disenos.push_back(d);
  for (const TDiseno* d : Disenos190()) disenos.push_back(d);
  for (const TDiseno* d : Disenos180()) disenos.push_back(d);
  for (const TDiseno* d : Disenos193()) disenos.push_back(d);
  for (const TDiseno* d : Disenos340()) disenos.push_back(d);
  for (const TDiseno* d : {&DisenoCabeceraNRC(), &DisenoSolicitudNRC(), &DisenoTotalesNRC()}) disenos.push_back(d);
  return disenos;
}

TFilas Filas(std::initializer_list<TFilaDiseno> Grupo) {
  TFilas c;
  AnadirFilas(c, 1, Grupo);
  return c;
}

int AnadirFilas(std::vector<TCampoDiseno>& Campos, int Posicion, std::initializer_list<TFilaDiseno> Filas) {
  for (const TFilaDiseno& f : Filas)
    for (TCampoDiseno c : f.Campos) {
      c.Posicion = Posicion;
      Posicion = AnadirCampo(Campos, std::move(c));
    }
  return Posicion;
}

TDiseno DisenoDeFilas(const QString& Nombre, int Longitud, std::initializer_list<TFilaDiseno> Filas,
                      std::vector<std::pair<int, QString>> Etiquetas) {
  TDiseno d;
  d.Nombre = Nombre;
  d.Longitud = Longitud;
  d.Etiquetas = std::move(Etiquetas);
  AnadirFilas(d.Campos, 1, Filas);
  return d;
}

TCampoDiseno FilaTexto(int Ancho, const QString& Contenido, int Tipo, TLectorCampo Valor) {
  return CampoTexto(0, Ancho, Contenido, Tipo, std::move(Valor));
}
TCampoDiseno FilaEntero(int Ancho, const QString& Contenido, TLectorCampo Valor) {
  return CampoEntero(0, Ancho, Contenido, std::move(Valor));
}
TCampoDiseno FilaImporte(int Enteros, int Decimales, const QString& Contenido, TLectorCampo Valor) {
  return CampoImporte(0, Enteros, Decimales, Contenido, std::move(Valor));
}
TCampoDiseno FilaImporteSigno(int Enteros, int Decimales, QChar Signo, const QString& Contenido, TLectorCampo Valor) {
  return CampoImporteSigno(0, Enteros, Decimales, Signo, Contenido, std::move(Valor));
}
TCampoDiseno FilaPorcentaje(const QString& Contenido, TLectorCampo Valor) {
  return CampoPorcentaje(0, Contenido, std::move(Valor));
}
TCampoDiseno FilaDecimales(int Enteros, int Decimales, const QString& Contenido, TLectorCampo Valor) {
  return CampoDecimales(0, Enteros, Decimales, Contenido, std::move(Valor));
}
TCampoDiseno FilaMarca(int Ancho, const QString& Contenido, TLectorCampo Valor) {
  return CampoMarca(0, Ancho, Contenido, std::move(Valor));
}
TCampoDiseno FilaBlancos(int Ancho) { return CampoBlancos(0, Ancho); }
TCampoDiseno FilaLiteral(const QString& Literal) { return CampoLiteral(0, Literal); }
TCampoDiseno FilaFechaFirma(const QString& Contenido, TLectorCampo Valor) {
  return CampoFechaFirma(0, Contenido, std::move(Valor));
}
TCampoDiseno FilaFechaDMA(const QString& Contenido, TLectorCampo Valor) {
  return CampoFechaDMA(0, Contenido, std::move(Valor));
}
