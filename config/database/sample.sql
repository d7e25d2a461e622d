-- The sample database of aliasprint and linkprint: the products the sample
-- label prints (name, code and how many labels of each).
create table products (
  name varchar(40),
  code varchar(20),
  quantity integer
);
insert into products values ('Carton of apples', 'APL-000123', 2);
insert into products values ('Crate of pears', 'PER-004567', 3);
insert into products values ('Box of plums', 'PLM-010203', 1);
insert into products values ('台灣香蕉', 'BAN-000777', 1);
